#pragma once

#include "framework/services/IService.h"
#include "framework/services/tickable/ITickable.h"
#include "framework/utilities/ICoroutineRunner.h"

namespace Quillon::Services::Tickable {

// Forwards the engine's frame and fixed step to plain objects. Add and Remove only queue; see
// TickProcessorService for when the queues take effect.
class ITickProcessorService : public virtual IService {
  public:
    virtual Utilities::ICoroutineRunner& CoroutineRunner() = 0;
    virtual void Add(ITickable* tickable) = 0;
    virtual void Remove(ITickable* tickable) = 0;
};

}  // namespace Quillon::Services::Tickable
