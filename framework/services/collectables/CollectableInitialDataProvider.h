#pragma once

#include <vector>

#include "framework/services/collectables/CollectableAnimationData.h"
#include "framework/services/collectables/ICollectableInitialDataProvider.h"

namespace Gameplay::UserInterface {
class HappinessComponent;
}

namespace Quillon::Services::Collectables {

class ICollectableWalletComponentProvider;

// What the collectable service is built from: the HUD's wallet elements and happiness meter, where
// amounts are persisted and how wallets animate. Without animation settings the wallets take those of a
// new configuration asset.
class CollectableInitialDataProvider final : public ICollectableInitialDataProvider {
  public:
    CollectableInitialDataProvider(std::vector<ICollectableWalletComponentProvider*> componentProviders,
                                   Savings::ICollectableSaver& collectableSaver,
                                   const ICollectableAnimationData* animationData,
                                   ::Gameplay::UserInterface::HappinessComponent* happinessComponent);

    const ICollectableAnimationData& AnimationData() const override;
    Savings::ICollectableSaver& CollectableSaver() const override { return m_CollectableSaver; }
    const std::vector<ICollectableWalletComponentProvider*>& ComponentProviders() const {
        return m_ComponentProviders;
    }
    ::Gameplay::UserInterface::HappinessComponent* HappinessComponent() const { return m_HappinessComponent; }

  private:
    std::vector<ICollectableWalletComponentProvider*> m_ComponentProviders;
    Savings::ICollectableSaver& m_CollectableSaver;
    const ICollectableAnimationData* m_AnimationData;
    ::Gameplay::UserInterface::HappinessComponent* m_HappinessComponent;
    CollectableAnimationData m_DefaultAnimationData;
};

}  // namespace Quillon::Services::Collectables
