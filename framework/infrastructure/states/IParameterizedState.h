#pragma once

#include "framework/infrastructure/states/IExitableState.h"

namespace Quillon::Infrastructure::States {

// A state entered with an argument.
template <class T>
class IParameterizedState : public virtual IExitableState {
  public:
    virtual void Enter(T arg) = 0;
};

}  // namespace Quillon::Infrastructure::States
