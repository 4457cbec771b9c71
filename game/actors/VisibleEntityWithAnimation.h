#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "game/actors/VisibleEntity.h"

namespace Engine {
class GameObject;
}

namespace Gameplay::Actors {

// A venue item whose parts bounce when it is switched on: each of `animationTargets` gets a scale punch
// of 0.2 over 1 s (5 swings). Each punch starts from the part's authored scale, so a punch cut short by a
// level reset leaves no lasting stretch. Switching it off plays nothing.
class VisibleEntityWithAnimation final : public VisibleEntity {
  public:
    static constexpr float PunchStrength = 0.2f;
    static constexpr float PunchDuration = 1.0f;
    static constexpr int PunchVibrato = 5;

    ~VisibleEntityWithAnimation() override;

    void SetActive(bool value) override;

    void Fields(Engine::FieldVisitor& f) override;
    void OnValidate() override;

  private:
    std::vector<Engine::GameObject*> animationTargets;
    std::vector<glm::vec3> _restScales;
    std::vector<const void*> _bouncing;  // the parts' transforms, whose bounces die with the item
};

}  // namespace Gameplay::Actors
