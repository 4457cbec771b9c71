/*
 * Builds a wallet for each HUD element and one for the happiness meter, registers them for resets
 * and files them by resource for lookup. The map holds plain pointers to wallets the service owns.
 */
#include "framework/services/collectables/CollectableService.h"

#include "engine/core/Log.h"
#include "framework/services/collectables/CollectableInitialDataProvider.h"
#include "framework/services/collectables/CollectableWallet.h"
#include "framework/services/resettables/IResettableService.h"
#include "game/user_interface/HappinessComponent.h"
#include "game/user_interface/HappinessWallet.h"

namespace Quillon::Services::Collectables {

CollectableService::CollectableService(
    const CollectableInitialDataProvider& collectableInitialDataProvider,
    const ::Gameplay::UserInterface::HappinessRatioVisualConfig* happinessRatioVisualConfig,
    Resettables::IResettableService& resettableService) {
    for (ICollectableWalletComponentProvider* components :
         collectableInitialDataProvider.ComponentProviders()) {
        if (!components) continue;
        // Each wallet has its own allocation, so the pointers given to the registry and the map
        // stay valid as the vector grows.
        auto& wallet = *m_Wallets.emplace_back(
            std::make_unique<CollectableWallet>(*components, collectableInitialDataProvider));
        resettableService.Add(&wallet);
        file(wallet);
    }
    if (::Gameplay::UserInterface::HappinessComponent* component =
            collectableInitialDataProvider.HappinessComponent()) {
        m_HappinessWallet = std::make_unique<::Gameplay::UserInterface::HappinessWallet>(
            *component, happinessRatioVisualConfig, collectableInitialDataProvider);
        resettableService.Add(m_HappinessWallet.get());
        file(*m_HappinessWallet);
    } else {
        Engine::Log::Error("Happiness component wasn't found!");
    }
}

// Defined here because the header only forward-declares the wallet types, and their unique_ptr
// members need complete types to be destroyed.
CollectableService::~CollectableService() = default;

// An unknown resource is logged and gives null, so callers have to check, as SetActiveWallet does.
ICollectableWallet* CollectableService::GetWallet(eResource collectable) const {
    auto it = _collectableWallets.find(collectable);
    if (it != _collectableWallets.end()) return it->second;
    Engine::Log::Error("Collectable wallet of type " + ToString(collectable) + " wasn't found!");
    return nullptr;
}

void CollectableService::SetActiveWallet(eResource collectable, bool value) {
    if (ICollectableWallet* wallet = GetWallet(collectable)) wallet->SetActive(value);
}

// emplace keeps the first wallet of a type. A later duplicate is still owned and still registered
// for resets, but GetWallet never returns it. The happiness meter is filed last, so it loses to an
// element of the same type.
void CollectableService::file(ICollectableWallet& wallet) {
    if (!_collectableWallets.emplace(wallet.CollectableType(), &wallet).second)
        Engine::Log::Error("Collectable wallet of type " + ToString(wallet.CollectableType()) +
                           " is set up twice!");
}

}  // namespace Quillon::Services::Collectables
