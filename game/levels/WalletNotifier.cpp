/*
 * Compares a wallet's amount with a remembered one on each call, to tell running out from sinking
 * further.
 */
#include "game/levels/WalletNotifier.h"

#include "engine/core/Trace.h"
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
    // The mark stays where it is: set at 0, an amount of -5 reports a drop on every call until it
    // recovers.
    if (amount >= _lastAmount) return false;
    wasAlreadyAlerted = true;
    Engine::Trace::Record(
        "dropped", {{"resource", Quillon::Services::Collectables::ToString(_wallet->CollectableType())},
                    {"amount", static_cast<long long>(amount)}});
    return true;
}

}  // namespace Gameplay::Levels
