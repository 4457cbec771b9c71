/*
 * Combines two wallet checks, one on the event budget and one on happiness, into a single alert
 * answer. Construction looks up both wallets once; each later check polls them through the stored
 * notifiers, whose marks persist between calls until Reset lifts them.
 */
#include "game/levels/OccasionFailureNotifier.h"

#include "framework/services/collectables/ICollectableService.h"
#include "framework/services/collectables/ICollectableWallet.h"

namespace Gameplay::Levels {

namespace {

const Quillon::Services::Collectables::ICollectableWallet* walletOf(
    const Quillon::Services::Collectables::ICollectableService* service,
    Quillon::Services::Collectables::eResource resource) {
    // A missing service gives a null wallet, and a notifier with a null wallet never alerts.
    return service ? service->GetWallet(resource) : nullptr;
}

}  // namespace

OccasionFailureNotifier::OccasionFailureNotifier(
    const Quillon::Services::Collectables::ICollectableService* collectableService)
    : _walletNotifiers{WalletNotifier(walletOf(collectableService,
                                               Quillon::Services::Collectables::eResource::EventBudget)),
                       WalletNotifier(walletOf(collectableService,
                                               Quillon::Services::Collectables::eResource::Happiness))} {}

bool OccasionFailureNotifier::NeedAlert(bool& wasAlreadyAlerted) {
    wasAlreadyAlerted = false;
    bool needAlert = false;
    for (WalletNotifier& notifier : _walletNotifiers) {
        bool droppedFurther = false;
        // The alert flag is only raised here, so a quiet second wallet cannot cancel the first
        // one's alert.
        if (notifier.NeedAlert(droppedFurther)) needAlert = true;
        if (droppedFurther) wasAlreadyAlerted = true;
    }
    return needAlert;
}

void OccasionFailureNotifier::Reset() {
    for (WalletNotifier& notifier : _walletNotifiers) notifier.Reset();
}

}  // namespace Gameplay::Levels
