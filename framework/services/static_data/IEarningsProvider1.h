#pragma once

namespace Quillon::Services::StaticData {

// A second interface of the same shape as IEarningsProvider; nothing implements it.
class IEarningsProvider1 {
  public:
    virtual ~IEarningsProvider1() = default;

    virtual int GetEarnings() const = 0;
};

}  // namespace Quillon::Services::StaticData
