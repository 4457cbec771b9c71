#pragma once

#include "framework/services/tickable/ITickable.h"

namespace Quillon::Services::Tickable {

// A late-update kind of tick. The tick processor has no late-update dispatch: nothing ever calls it.
class ILateUpdateTickable : public virtual ITickable {
  public:
    virtual void LateUpdateTick() = 0;
};

}  // namespace Quillon::Services::Tickable
