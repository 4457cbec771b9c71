#pragma once

#include <vector>

#include "framework/services/IService.h"

namespace Gameplay::UserInterface {
class HappinessComponent;
}
namespace Quillon::Services::Collectables {
class CollectableWalletComponentProvider;
}

namespace Quillon::Services::UserInterface {

class ICanvasProvider;
class IHudComponentProvider;
class IPopupComponentProvider;
class TransitionCurtain;

// The overlay's scene parts, for the services built over them: the user-interface service, the wallets
// and the tutorials. Any single part may be null when the scene lacks it.
class IUserInterfaceComponentProvider : public virtual IService {
  public:
    virtual ICanvasProvider* CanvasProvider() const = 0;
    virtual IHudComponentProvider* HudComponentProvider() const = 0;
    virtual IPopupComponentProvider* PopupComponentProvider() const = 0;
    virtual UserInterface::TransitionCurtain* TransitionCurtain() const = 0;
    virtual ::Gameplay::UserInterface::HappinessComponent* HappinessComponent() const = 0;
    virtual const std::vector<Collectables::CollectableWalletComponentProvider*>&
    CollectableWalletComponentProviders() const = 0;
};

}  // namespace Quillon::Services::UserInterface
