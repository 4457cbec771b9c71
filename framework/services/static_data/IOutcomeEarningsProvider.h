#pragma once

#include "framework/services/static_data/IEarningsProvider.h"

namespace Quillon::Services::StaticData {

// The earnings of a failed and of a won level.
class IOutcomeEarningsProvider {
  public:
    virtual ~IOutcomeEarningsProvider() = default;

    virtual const IEarningsProvider& FailEarings() const = 0;
    virtual const IEarningsProvider& WinEarnings() const = 0;
};

}  // namespace Quillon::Services::StaticData
