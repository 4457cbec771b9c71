#pragma once

#include "framework/services/IService.h"

namespace Quillon::Tutorials {

// The tutorials' hooks into the application states: the idle and active states call their hook on every
// enter and Reset on every exit.
class ITutorialService : public virtual Services::IService {
  public:
    virtual void Reset() = 0;
    virtual void OnIdleState() = 0;
    virtual void OnActiveState() = 0;
};

}  // namespace Quillon::Tutorials
