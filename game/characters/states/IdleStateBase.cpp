/*
 * Gives the standing states a common entry and exit around the agent's priority and an optional
 * turn. The turn is a tween on the agent's transform, and Exit finds it again by that transform.
 */
#include "game/characters/states/IdleStateBase.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/characters/ICharacter.h"

namespace Gameplay::Characters::States {

namespace {
constexpr float TurnSeconds = 0.25f;
}

// Read once, at construction: a priority set on the agent later is replaced by this one at Exit.
// 50 stands in when there is no agent.
IdleStateBase::IdleStateBase(ICharacter& character)
    : State(character), _avoidancePriority(character.Agent() ? character.Agent()->avoidancePriority : 50) {}

void IdleStateBase::Enter() {
    Engine::NavMeshAgent* agent = _character.Agent();
    if (!agent) return;
    agent->avoidancePriority = StandingPriority;
    if (!_character.NeedUpdateIdleRotation()) return;
    agent->SetEnabled(false);
    Engine::Tweens::Rotate(agent->transform(), _character.IdleRotation(), TurnSeconds).OnComplete([this] {
        OnCompletedRotation();
    });
}

void IdleStateBase::OnCompletedRotation() {
    if (Engine::NavMeshAgent* agent = _character.Agent()) agent->SetEnabled(true);
}

void IdleStateBase::Exit() {
    Engine::NavMeshAgent* agent = _character.Agent();
    if (!agent) return;
    agent->avoidancePriority = _avoidancePriority;
    // A turn left to finish would switch the agent on under the next state, even a frozen one.
    // After a turn cut short the agent stays off until something enables it, as the walking states
    // do on entry.
    Engine::Tweens::Kill(&agent->transform());
}

}  // namespace Gameplay::Characters::States
