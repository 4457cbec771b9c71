#pragma once

#include <glm/vec3.hpp>

namespace Engine {
class NavMeshAgent;
}
namespace Gameplay::Characters::States {
class StateMachine;
}
namespace Gameplay::Characters::VisualEffects {
class VisualEffectPlayer;
}

namespace Gameplay::Characters {

class ICharacterAnimator;

// What the behaviour states see of a character. The agent and the effect player may be missing from a
// badly authored character (null); the animator and the state machine exist from start-up on.
class ICharacter {
  public:
    virtual ~ICharacter() = default;

    virtual bool NeedUpdateIdleRotation() const = 0;
    // Euler angles in degrees.
    virtual glm::vec3 IdleRotation() const = 0;
    virtual Engine::NavMeshAgent* Agent() const = 0;
    virtual ICharacterAnimator* Animator() const = 0;
    virtual States::StateMachine* StateMachine() const = 0;
    virtual VisualEffects::VisualEffectPlayer* VisualEffectPlayer() const = 0;
};

}  // namespace Gameplay::Characters
