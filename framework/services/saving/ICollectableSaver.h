#pragma once

#include "framework/services/collectables/eResource.h"

namespace Quillon::Services::Savings {

// The persisted amount of a resource, stored under the resource's name ("EventBudget"); 0 when none.
class ICollectableSaver {
  public:
    virtual ~ICollectableSaver() = default;
    virtual int GetCollectable(Collectables::eResource eCollectable) = 0;
    virtual void SetCollectable(Collectables::eResource eCollectable, int amount) = 0;
};

}  // namespace Quillon::Services::Savings
