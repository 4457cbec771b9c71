/*
 * Keeps one active state and moves between states found by their type. Leaving comes before the
 * lookup, so a failed lookup has already ended the old state.
 */
#include "game/characters/states/StateMachine.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Gameplay::Characters::States {

void StateMachine::Setup(std::shared_ptr<StateTable> states) {
    m_StateProvider = Quillon::Utilities::EntityProvider<State>(std::move(states));
}

void StateMachine::Enter(const std::type_info& stateType) {
    Exit();
    State* state = nullptr;
    if (!m_StateProvider.TryGetEntity(stateType, state)) {
        Engine::Log::Error("State of type " + Engine::TypeName(stateType) + " doesnt' exist!");
        return;
    }
    // Recorded before the state's own Enter runs, so a transition requested from inside it finds
    // this state and exits it.
    _activeState = state;
    state->Enter();
}

void StateMachine::Exit() {
    State* leaving = _activeState;
    if (!leaving) return;
    // Cleared before the call, so a nested Exit returns at once and the state is not left twice.
    _activeState = nullptr;
    leaving->Exit();
}

const std::type_info* StateMachine::CurrentSteteType() const {
    return _activeState ? &typeid(*_activeState) : nullptr;
}

}  // namespace Gameplay::Characters::States
