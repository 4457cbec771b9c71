/*
 * Reports wallet changes and missing senders, and pays a gain straight through the wallet's own
 * Add, keeping no state here.
 */
#include "framework/services/collectables/WalletRules.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "framework/services/collectables/IWalletAddable.h"

namespace Quillon::Services::Collectables {

void TraceWalletAmount(eResource resource, int amount) {
    Engine::Trace::Record("wallet",
                          {{"resource", ToString(resource)}, {"amount", static_cast<long long>(amount)}});
}

void LogMissingSender() {
    Engine::Log::Error("Collectable sender wasn't setup!");
}

void TakeGainWithoutSender(IWalletAddable& wallet, int amount, const std::function<void()>& onEnd) {
    LogMissingSender();
    // An amount of -5 skips Add, yet onEnd below still runs.
    if (amount > 0) wallet.Add(amount, false);
    // Calling an empty std::function would throw std::bad_function_call.
    if (onEnd) onEnd();
}

}  // namespace Quillon::Services::Collectables
