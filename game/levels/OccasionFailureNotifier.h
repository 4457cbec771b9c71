#pragma once

#include <array>

#include "game/levels/WalletNotifier.h"

namespace Quillon::Services::Collectables {
class ICollectableService;
}

namespace Gameplay::Levels {

// The level's two running-out checks, the budget's first and then the happiness meter's. Both are always
// asked, so both record the state; the answer alerts when either does, and reports a further drop when
// either dropped below its mark.
class OccasionFailureNotifier {
  public:
    explicit OccasionFailureNotifier(
        const Quillon::Services::Collectables::ICollectableService* collectableService);

    bool NeedAlert(bool& wasAlreadyAlerted);
    void Reset();

  private:
    std::array<WalletNotifier, 2> _walletNotifiers;
};

}  // namespace Gameplay::Levels
