#pragma once

#include "game/characters/states/MovingStateBase.h"

namespace Gameplay::Characters {

// Wandering to the next of the level's roaming points (a quarter unit off it, on the nearest walkable
// spot within 3 units, or the point itself when none is that near); on arrival the character stands idle
// again. A level without roaming points leaves the character standing where it is (logged).
class RoamingState final : public States::MovingStateBase {
  public:
    using MovingStateBase::MovingStateBase;

    void Enter() override;

  protected:
    glm::vec3 GetTargetPosition() override;
    void OnStopped() override;

  private:
    static glm::vec3 RandomNavSphere(const glm::vec3& origin, float dist, int layermask);

    glm::vec3 m_point{0.0f};
};

}  // namespace Gameplay::Characters
