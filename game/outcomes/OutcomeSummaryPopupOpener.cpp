/*
 * Stores the record and the callback, then has the popup service open the popup with an action
 * that passes both to the presenter.
 */
#include "game/outcomes/OutcomeSummaryPopupOpener.h"

#include "framework/services/user_interface/IPopupService.h"
#include "game/user_interface/info_popups/IOutcomeSummaryPresenter.h"
#include "game/user_interface/info_popups/OutcomeSummaryPopup.h"

namespace Gameplay::Outcomes {

using UserInterface::InfoPopups::OutcomeSummaryPopup;

void OutcomeSummaryPopupOpener::Open(const UserInterface::InfoPopups::OutcomeSummaryData& summaryData,
                                     std::function<void()> onClosed) {
    _summaryData.emplace(summaryData);
    _onClosed = std::move(onClosed);
    // The action captures only this and reads the members when it runs, so the opener must still
    // exist then.
    _popupService.OpenWithAction<OutcomeSummaryPopup>([this](OutcomeSummaryPopup& popup) {
        if (auto* presenter = popup.Presenter()) presenter->Setup(*_summaryData, _onClosed);
    });
}

}  // namespace Gameplay::Outcomes
