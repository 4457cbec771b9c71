#pragma once

namespace Quillon::Services::Resettables {

// An object that set something up at start-up (usually event subscriptions) and undoes it on Reset.
class IResettable {
  public:
    virtual ~IResettable() = default;
    virtual void Reset() = 0;
};

}  // namespace Quillon::Services::Resettables
