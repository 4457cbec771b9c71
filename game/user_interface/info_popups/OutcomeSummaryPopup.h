#pragma once

#include <memory>

#include "framework/popups/Popup.h"
#include "game/user_interface/info_popups/OutcomeSummaryView.h"

namespace Gameplay::UserInterface::InfoPopups {

class IOutcomeSummaryPresenter;

// The popup that tells the player what an answer did and applies it on the player's tap.
class OutcomeSummaryPopup final : public Quillon::Popups::Popup<OutcomeSummaryView> {
  public:
    // Null until the popup service has initialised the popup.
    IOutcomeSummaryPresenter* Presenter() const { return m_Presenter; }

  protected:
    std::unique_ptr<Quillon::Popups::Presenter<OutcomeSummaryView>> getPresenter(
        const Quillon::Services::IServiceLocator& serviceLocator) override;

  private:
    IOutcomeSummaryPresenter* m_Presenter = nullptr;
};

}  // namespace Gameplay::UserInterface::InfoPopups
