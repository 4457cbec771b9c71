#pragma once

#include <functional>

#include "framework/services/collectables/eResource.h"

namespace Quillon::Services::Collectables {

class IWalletAddable;

// What every wallet does the same way, whatever it counts.
//
// The trace gets one `wallet` line (resource, amount) for each change of a wallet's amount. A gain that
// should fly in on the wallet's icons, on a wallet with no sender to fly them, is taken at once and the
// flow waiting for it goes on: one log line says the sender is missing, and nothing is lost or stalled.
void TraceWalletAmount(eResource resource, int amount);
void LogMissingSender();
void TakeGainWithoutSender(IWalletAddable& wallet, int amount, const std::function<void()>& onEnd);

}  // namespace Quillon::Services::Collectables
