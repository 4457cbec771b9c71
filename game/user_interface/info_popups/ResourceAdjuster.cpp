/*
 * Routes a summary's budget and happiness changes to two wallets looked up once at construction.
 * Losses go to Remove as positive amounts, gains to AddWithAnimation with the row's rectangle as
 * target. Either wallet may be null, and each method checks its own before use.
 */
#include "game/user_interface/info_popups/ResourceAdjuster.h"

#include <limits>

#include "framework/services/collectables/ICollectableService.h"
#include "framework/services/collectables/ICollectableWallet.h"

namespace Gameplay::UserInterface::InfoPopups {

using Quillon::Services::Collectables::eResource;

namespace {

// The size of a loss, kept in range for the smallest int.
int magnitude(int amount) {
    // Plain negation of the smallest int would overflow, so that value gives the largest int, one
    // short of the true size; -3 gives 3.
    return amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -amount;
}

}  // namespace

ResourceAdjuster::ResourceAdjuster(
    const Quillon::Services::Collectables::ICollectableService* collectableService) {
    // Both wallets then stay null, which the two update methods accept.
    if (!collectableService) return;
    _wallet = collectableService->GetWallet(eResource::EventBudget);
    _happiness = collectableService->GetWallet(eResource::Happiness);
}

void ResourceAdjuster::TryUpdateMoney(int amount, Engine::RectTransform* target) {
    if (amount == 0 || !_wallet) return;
    if (amount < 0)
        _wallet->Remove(magnitude(amount), nullptr, nullptr);
    else
        _wallet->AddWithAnimation(amount, target, nullptr, nullptr);
}

void ResourceAdjuster::TryUpdateHappiness(int amount, Engine::RectTransform* target, Engine::Sprite* icon,
                                          std::function<void()> onCompleted) {
    // The caller's flow waits on this continuation, so it must run even with no meter to change.
    if (!_happiness) {
        if (onCompleted) onCompleted();
        return;
    }
    // Zero goes this way too, as a removal of 0, so that the continuation is still passed on.
    if (amount <= 0)
        _happiness->Remove(magnitude(amount), std::move(onCompleted), icon);
    else
        _happiness->AddWithAnimation(amount, target, std::move(onCompleted), icon);
}

}  // namespace Gameplay::UserInterface::InfoPopups
