#pragma once

#include "framework/popups/Presenter.h"
#include "game/user_interface/info_popups/IOutcomeSummaryPresenter.h"
#include "game/user_interface/info_popups/OutcomeSummaryView.h"

namespace Gameplay::UserInterface::InfoPopups {

// The outcome summary's logic. Setup fills the popup; the player's tap applies the changes and closes
// it, and the opener's continuation runs once the popup has faded out.
class OutcomeSummaryPresenter final : public Quillon::Popups::Presenter<OutcomeSummaryView>,
                                      public IOutcomeSummaryPresenter {
  public:
    OutcomeSummaryPresenter(OutcomeSummaryView& view,
                            const Quillon::Services::IServiceLocator& serviceLocator);

    void Setup(const OutcomeSummaryData& outcomeSummaryData, std::function<void()> onClosed) override;

  private:
    void OnTapButtonClick();
    void OnCompleted();
};

}  // namespace Gameplay::UserInterface::InfoPopups
