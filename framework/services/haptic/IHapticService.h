#pragma once

#include "framework/services/IService.h"

namespace Quillon::Services::Haptic {

// Haptic feedback over the persisted vibration switch.
class IHapticService : public virtual IService {
  public:
    virtual void Haptic() = 0;
};

}  // namespace Quillon::Services::Haptic
