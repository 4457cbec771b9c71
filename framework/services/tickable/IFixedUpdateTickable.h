#pragma once

#include "framework/services/tickable/ITickable.h"

namespace Quillon::Services::Tickable {

// Called once per fixed physics step while registered with the tick processor.
class IFixedUpdateTickable : public virtual ITickable {
  public:
    virtual void FixedUpdateTick() = 0;
};

}  // namespace Quillon::Services::Tickable
