#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/services/collectables/ICollectableService.h"

namespace Gameplay::UserInterface {
class HappinessRatioVisualConfig;
}
namespace Quillon::Services::Resettables {
class IResettableService;
}

namespace Quillon::Services::Collectables {

class CollectableInitialDataProvider;
class CollectableWallet;

// Owns the wallets: one per wallet element of the HUD, in the elements' order, then the happiness meter
// over the HUD's meter. Each goes to the resettable registry as it is made. A second element of a
// resource already taken is logged and left out of the lookup.
class CollectableService final : public ICollectableService {
  public:
    CollectableService(
        const CollectableInitialDataProvider& collectableInitialDataProvider,
        const ::Gameplay::UserInterface::HappinessRatioVisualConfig* happinessRatioVisualConfig,
        Resettables::IResettableService& resettableService);
    ~CollectableService() override;

    ::Gameplay::UserInterface::HappinessWallet* HappinessWallet() const override {
        return m_HappinessWallet.get();
    }
    ICollectableWallet* GetWallet(eResource collectable) const override;
    void SetActiveWallet(eResource collectable, bool value) override;

  private:
    void file(ICollectableWallet& wallet);

    std::vector<std::unique_ptr<CollectableWallet>> m_Wallets;
    std::unique_ptr<::Gameplay::UserInterface::HappinessWallet> m_HappinessWallet;
    std::map<eResource, ICollectableWallet*> _collectableWallets;
};

}  // namespace Quillon::Services::Collectables
