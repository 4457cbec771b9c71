#pragma once

#include <glm/vec3.hpp>

#include "game/characters/states/State.h"

namespace Gameplay::Characters {

// Fighting on the spot: the agent is switched off and the character shakes endlessly under a fighting
// bubble. Leaving puts the body back where the fight began; the agent stays off.
class FightState final : public States::State {
  public:
    using State::State;

    void Enter() override;
    void Exit() override;

  private:
    glm::vec3 _initialPosition{0.0f};
};

}  // namespace Gameplay::Characters
