#pragma once

namespace Quillon::Services::StaticData {

// A fixed number of earnings for the end of a level.
class IEarningsProvider {
  public:
    virtual ~IEarningsProvider() = default;

    virtual int GetEarnings() const = 0;
};

}  // namespace Quillon::Services::StaticData
