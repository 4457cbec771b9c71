/*
 * Overrides just the arrival step, so the walk itself stays that of MovingState; without a state
 * machine no switch happens.
 */
#include "game/characters/states/MoveToWeddingState.h"

#include "game/characters/ICharacter.h"
#include "game/characters/states/IdleState.h"
#include "game/characters/states/StateMachine.h"

namespace Gameplay::Characters {

void MoveToWeddingState::EnterNextState() {
    if (States::StateMachine* machine = _character.StateMachine()) machine->Enter<IdleState>();
}

}  // namespace Gameplay::Characters
