#pragma once

#include "engine/scene/Component.h"
#include "framework/services/user_interface/IUserInterfaceComponentProvider.h"

namespace Quillon::Services::UserInterface {

class CanvasProvider;
class HudComponentProvider;
class PopupComponentProvider;

// The overlay's scene parts, found when the scene is built: the first canvas provider, HUD provider,
// popup provider, curtain and happiness meter among its descendants, and every wallet element, inactive
// ones included, in hierarchy order.
class UserInterfaceComponentProvider final : public Engine::Component,
                                             public IUserInterfaceComponentProvider {
  public:
    ICanvasProvider* CanvasProvider() const override;
    IHudComponentProvider* HudComponentProvider() const override;
    IPopupComponentProvider* PopupComponentProvider() const override;
    UserInterface::TransitionCurtain* TransitionCurtain() const override { return m_TransitionCurtain; }
    ::Gameplay::UserInterface::HappinessComponent* HappinessComponent() const override {
        return m_HappinessComponent;
    }
    const std::vector<Collectables::CollectableWalletComponentProvider*>&
    CollectableWalletComponentProviders() const override {
        return m_CollectableWalletComponents;
    }

    void OnValidate() override;

  private:
    UserInterface::CanvasProvider* m_CanvasProvider = nullptr;
    UserInterface::HudComponentProvider* m_HudComponentProvider = nullptr;
    UserInterface::PopupComponentProvider* m_PopupComponentProvider = nullptr;
    UserInterface::TransitionCurtain* m_TransitionCurtain = nullptr;
    ::Gameplay::UserInterface::HappinessComponent* m_HappinessComponent = nullptr;
    std::vector<Collectables::CollectableWalletComponentProvider*> m_CollectableWalletComponents;
};

}  // namespace Quillon::Services::UserInterface
