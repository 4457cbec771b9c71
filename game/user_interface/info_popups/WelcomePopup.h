#pragma once

#include <memory>

#include "framework/popups/Popup.h"
#include "game/user_interface/info_popups/WelcomeView.h"

namespace Gameplay::UserInterface::InfoPopups {

class IWelcomePopupPresenter;

// The popup that greets the player at the start of a level.
class WelcomePopup final : public Quillon::Popups::Popup<WelcomeView> {
  public:
    // Null until the popup service has initialised the popup.
    IWelcomePopupPresenter* Presenter() const { return m_Presenter; }

  protected:
    std::unique_ptr<Quillon::Popups::Presenter<WelcomeView>> getPresenter(
        const Quillon::Services::IServiceLocator& serviceLocator) override;

  private:
    IWelcomePopupPresenter* m_Presenter = nullptr;
};

}  // namespace Gameplay::UserInterface::InfoPopups
