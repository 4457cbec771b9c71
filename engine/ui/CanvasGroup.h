#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class GameObject;

// Controls a whole branch of UI at once: its opacity, whether its controls take input and whether its
// graphics catch raycasts. Groups nest: the alphas of every group on an object and above it multiply,
// and one group above that is not interactable (or does not block raycasts) is enough to switch that
// off for everything beneath. A disabled group counts for nothing. Whether raycasts get through is
// decided by the event system's walk of the scene (engine/ui/EventSystem.cpp), top-down.
class CanvasGroup final : public Component {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The product of the alphas of every enabled group on the object and its ancestors.
    static float EffectiveAlpha(const GameObject& object);
    // False when an enabled group on the object or above is not interactable.
    static bool AllowsInteraction(const GameObject& object);

    void Fields(FieldVisitor& f) override;
};

}  // namespace Engine
