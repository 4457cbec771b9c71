#pragma once

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/core/TypeName.h"
#include "framework/infrastructure/states/IExitableState.h"
#include "framework/utilities/EntityProvider.h"

namespace Quillon::Infrastructure::States {

// Switches between the application states, one object per state class. Entering a state exits the active
// one first, then looks the new one up by its exact class and enters it; entering the active state's own
// class exits and enters it again. A state may ask for a change from inside its own Enter: the change runs
// at once, nested, and exits that state before its Enter returns. A class the machine does not hold is
// logged ("State of type {0} doesnt' exist!") after the table's own line, and leaves no state active.
class IGameStateMachine {
  public:
    virtual ~IGameStateMachine() = default;

    template <class TState>
    void Enter() {
        if (TState* state = changeState<TState>()) state->Enter();
    }

    template <class TState, class TArgument>
    void Enter(TArgument argument) {
        if (TState* state = changeState<TState>()) state->Enter(std::forward<TArgument>(argument));
    }

  protected:
    virtual IExitableState* activeState() const = 0;
    virtual void setActiveState(IExitableState* state) = 0;
    virtual const Utilities::EntityProvider<IExitableState>& stateProvider() const = 0;

  private:
    template <class TState>
    TState* changeState() {
        if (IExitableState* active = activeState()) active->Exit();
        TState* state = nullptr;
        if (!stateProvider().TryGetEntity(state))
            Engine::Log::Error("State of type " + Engine::TypeName<TState>() + " doesnt' exist!");
        setActiveState(state);
        if (state) Engine::Trace::Record("state", {{"name", Engine::ShortTypeName(typeid(TState))}});
        return state;
    }
};

}  // namespace Quillon::Infrastructure::States
