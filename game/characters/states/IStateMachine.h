#pragma once

#include <typeinfo>

namespace Gameplay::Characters::States {

// Switches a character's behaviour by the class of the state to enter.
class IStateMachine {
  public:
    virtual ~IStateMachine() = default;

    template <class TState>
    void Enter() {
        Enter(typeid(TState));
    }
    virtual void Enter(const std::type_info& stateType) = 0;
};

}  // namespace Gameplay::Characters::States
