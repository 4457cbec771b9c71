/*
 * Adds a target and an arrival event to the shared walk.
 */
#include "game/characters/states/MovingState.h"

#include "game/characters/ICharacter.h"
#include "game/characters/ITargetProvider.h"
#include "game/characters/states/FreezeState.h"
#include "game/characters/states/StateMachine.h"

namespace Gameplay::Characters {

MovingState::MovingState(ICharacter& character,
                         Quillon::Services::Tickable::ITickProcessorService* tickProcessorService,
                         ITargetProvider& targetProvider)
    : MovingStateBase(character, tickProcessorService), _targetProvider(targetProvider) {}

// The base asks once per entry, so a target that moves during the walk is not followed.
glm::vec3 MovingState::GetTargetPosition() {
    return _targetProvider.TargetPosition();
}

void MovingState::EnterNextState() {
    if (States::StateMachine* machine = _character.StateMachine()) machine->Enter<FreezeState>();
}

void MovingState::OnStopped() {
    // The switch comes before the event so that a state requested by a listener is entered last
    // and stays; in the other order the default state would replace it.
    EnterNextState();
    m_OnMovedToDestenation.Invoke();
}

}  // namespace Gameplay::Characters
