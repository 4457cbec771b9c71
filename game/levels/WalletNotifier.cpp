/*
 * Decides from the wallet's current amount and the stored mark whether to alert.
 */
#include "game/levels/WalletNotifier.h"

#include "framework/services/collectables/ICollectableWallet.h"

namespace Gameplay::Levels {

bool WalletNotifier::NeedAlert(bool& wasAlreadyAlerted) {
    wasAlreadyAlerted = false;
    if (!_wallet) return false;
    const int amount = _wallet->Amount();
    if (amount > 0) {
        _wasAlerted = false;
        return false;
    }
    if (!_wasAlerted) {
        _wasAlerted = true;
        _lastAmount = amount;
        return true;
    }
    // The mark stays at the first amount: after an alert at 0, a reading of -3 alerts on every
    // check.
    if (amount >= _lastAmount) return false;
    wasAlreadyAlerted = true;
    return true;
}

}  // namespace Gameplay::Levels
