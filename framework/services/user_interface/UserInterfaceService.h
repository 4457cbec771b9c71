#pragma once

#include <memory>

#include "framework/services/user_interface/IUserInterfaceService.h"

namespace Quillon::Services {
class IServiceLocator;
}

namespace Quillon::Services::UserInterface {

class HudService;
class IUserInterfaceComponentProvider;
class PopupService;

// Builds the popup service (which initialises every popup) and then the HUD service over the scene's
// overlay parts, once, at start-up; registered as IUserInterfaceService.
class UserInterfaceService final : public IUserInterfaceService {
  public:
    UserInterfaceService(const IServiceLocator& serviceLocator,
                         const IUserInterfaceComponentProvider& provider);
    ~UserInterfaceService() override;

    ICanvasProvider* CanvasProvider() const override { return m_CanvasProvider; }
    IHudService& HudService() const override;
    IPopupService& PopupService() const override;
    ITransitionCurtain* TransitionCurtain() const override { return m_TransitionCurtain; }

  private:
    ICanvasProvider* m_CanvasProvider = nullptr;
    std::unique_ptr<UserInterface::PopupService> m_PopupService;
    std::unique_ptr<UserInterface::HudService> m_HudService;
    ITransitionCurtain* m_TransitionCurtain = nullptr;
};

}  // namespace Quillon::Services::UserInterface
