/*
 * Bundles the inputs for building the wallets and supplies default animation settings when none
 * were given.
 */
#include "framework/services/collectables/CollectableInitialDataProvider.h"

#include <utility>

namespace Quillon::Services::Collectables {

CollectableInitialDataProvider::CollectableInitialDataProvider(
    std::vector<ICollectableWalletComponentProvider*> componentProviders,
    Savings::ICollectableSaver& collectableSaver, const ICollectableAnimationData* animationData,
    ::Gameplay::UserInterface::HappinessComponent* happinessComponent)
    : m_ComponentProviders(std::move(componentProviders)),
      m_CollectableSaver(collectableSaver),
      m_AnimationData(animationData),
      m_HappinessComponent(happinessComponent) {}

// The fallback is a member, so the reference returned in that case is valid only as long as this
// provider lives.
const ICollectableAnimationData& CollectableInitialDataProvider::AnimationData() const {
    return m_AnimationData ? *m_AnimationData : m_DefaultAnimationData;
}

}  // namespace Quillon::Services::Collectables
