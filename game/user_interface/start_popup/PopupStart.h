#pragma once

#include "framework/popups/Popup.h"
#include "game/user_interface/start_popup/StartView.h"

namespace Gameplay::UserInterface::StartPopup {

class IStartPresenter;

// The start popup, opened before every level; the idle state waits for its play button.
class PopupStart final : public Quillon::Popups::Popup<StartView> {
  public:
    // Null until the popup service has initialised the popup.
    IStartPresenter* Presenter() const { return m_Presenter; }

  protected:
    std::unique_ptr<Quillon::Popups::Presenter<StartView>> getPresenter(
        const Quillon::Services::IServiceLocator& serviceLocator) override;

  private:
    IStartPresenter* m_Presenter = nullptr;
};

}  // namespace Gameplay::UserInterface::StartPopup
