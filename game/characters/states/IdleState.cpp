/*
 * Waits a random time, then has the state machine enter RoamingState; without a machine the
 * character just keeps standing.
 */
#include "game/characters/states/IdleState.h"

#include "engine/core/Random.h"
#include "engine/tween/DelayedCall.h"
#include "game/characters/ICharacter.h"
#include "game/characters/states/RoamingState.h"
#include "game/characters/states/StateMachine.h"

namespace Gameplay::Characters {

void IdleState::Enter() {
    IdleStateBase::Enter();
    _timer = Engine::Tweens::DelayedCall(Engine::Random::Range(MinimumWait, MaximumWait),
                                         [this] { StartMovement(); });
}

void IdleState::StartMovement() {
    if (States::StateMachine* machine = _character.StateMachine()) machine->Enter<RoamingState>();
}

void IdleState::Exit() {
    IdleStateBase::Exit();
    // Leaving early must cancel the wait, or its callback would pull the character out of a later
    // state into roaming.
    _timer.Kill();
}

}  // namespace Gameplay::Characters
