#pragma once

#include "framework/infrastructure/states/IExitableState.h"

namespace Quillon::Infrastructure::States {

// A state entered without an argument.
class IState : public virtual IExitableState {
  public:
    virtual void Enter() = 0;
};

}  // namespace Quillon::Infrastructure::States
