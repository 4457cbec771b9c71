#pragma once

#include "framework/services/tickable/ITickable.h"

namespace Quillon::Services::Tickable {

// Called once per rendered frame while registered with the tick processor.
class IUpdateTickable : public virtual ITickable {
  public:
    virtual void UpdateTick() = 0;
};

}  // namespace Quillon::Services::Tickable
