#pragma once

#include "framework/services/IService.h"
#include "framework/services/resettables/IResettable.h"

namespace Quillon::Services::Resettables {

// Collects the objects to reset when the application shuts its entry component down.
class IResettableService : public virtual IService {
  public:
    virtual void Add(IResettable* resettable) = 0;
    virtual void Remove(IResettable* resettable) = 0;
};

}  // namespace Quillon::Services::Resettables
