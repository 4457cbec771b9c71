#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace Engine {

class Canvas;
class RectTransform;

// Anything drawn on a canvas: a colour and whether it catches pointer raycasts. It fills its object's
// rect transform (added when missing). Only a graphic below a canvas is drawn and can be hit; the
// colour's alpha is further multiplied by the canvas groups above (EffectiveAlpha).
class Graphic : public Component {
  public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    // The nearest canvas on the object or above, or null.
    Canvas* canvas() const;
    // The colour's alpha times the canvas groups' alphas: how opaque it is drawn.
    float EffectiveAlpha() const;
    // Keeps the colour's red, green and blue.
    void SetAlpha(float alpha) { color.a = alpha; }

    void Fields(FieldVisitor& f) override;
    void OnValidate() override;
    void Awake() override;
};

}  // namespace Engine
