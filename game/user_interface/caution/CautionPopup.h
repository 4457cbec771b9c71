#pragma once

#include <memory>

#include "framework/popups/Popup.h"
#include "game/user_interface/caution/CautionPopupView.h"

namespace Gameplay::UserInterface::Caution {

class ICautionPopupPresenter;

// The popup that warns, before an event, of the wallets that have run out.
class CautionPopup final : public Quillon::Popups::Popup<CautionPopupView> {
  public:
    // Null until the popup service has initialised the popup.
    ICautionPopupPresenter* Presenter() const { return m_Presenter; }

  protected:
    std::unique_ptr<Quillon::Popups::Presenter<CautionPopupView>> getPresenter(
        const Quillon::Services::IServiceLocator& serviceLocator) override;

  private:
    ICautionPopupPresenter* m_Presenter = nullptr;
};

}  // namespace Gameplay::UserInterface::Caution
