#pragma once

#include "framework/services/IService.h"
#include "framework/services/collectables/eResource.h"

namespace Gameplay::UserInterface {
class HappinessWallet;
}

namespace Quillon::Services::Collectables {

class ICollectableWallet;

// The wallets of the game, one per resource: the budget and the earnings with their HUD elements, and
// the happiness meter. A resource without a wallet is logged ("Collectable wallet of type {0} wasn't
// found!") and yields null; SetActiveWallet then does nothing more.
class ICollectableService : public virtual IService {
  public:
    virtual ::Gameplay::UserInterface::HappinessWallet* HappinessWallet() const = 0;
    virtual ICollectableWallet* GetWallet(eResource collectable) const = 0;
    virtual void SetActiveWallet(eResource collectable, bool value) = 0;
};

}  // namespace Quillon::Services::Collectables
