#pragma once

#include <memory>
#include <typeinfo>

#include "framework/utilities/EntityProvider.h"
#include "game/characters/states/IStateMachine.h"
#include "game/characters/states/State.h"

namespace Gameplay::Characters::States {

// A character's behaviour states by exact class, at most one active. Entering a state first exits the
// active one (even when it is the same class, which is thus left and entered again); a class the
// character lacks is logged twice (the table's own line, then "State of type {0} doesnt' exist!") and
// leaves no state active. The machine shares the very table the character filled, so states added to it
// after Setup are found.
class StateMachine final : public IStateMachine {
  public:
    using StateTable = Quillon::Utilities::EntityProvider<State>::Map;

    void Setup(std::shared_ptr<StateTable> states);

    using IStateMachine::Enter;
    void Enter(const std::type_info& stateType) override;
    // Leaves the active state, if any; then no state is active.
    void Exit();

    // The class of the active state, or null.
    const std::type_info* CurrentSteteType() const;
    State* ActiveState() const { return _activeState; }

  private:
    Quillon::Utilities::EntityProvider<State> m_StateProvider;
    State* _activeState = nullptr;
};

}  // namespace Gameplay::Characters::States
