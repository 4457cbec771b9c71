#pragma once

#include <functional>
#include <optional>

#include "game/outcomes/IOutcomeSummaryPopupOpener.h"
#include "game/user_interface/info_popups/OutcomeSummaryData.h"

namespace Quillon::Services::UserInterface {
class IPopupService;
}

namespace Gameplay::Outcomes {

// Opens the summary popup through the popup service, setting its presenter up with the record and the
// continuation just before it opens. It keeps the last pair it was given.
class OutcomeSummaryPopupOpener final : public IOutcomeSummaryPopupOpener {
  public:
    explicit OutcomeSummaryPopupOpener(Quillon::Services::UserInterface::IPopupService& popupService)
        : _popupService(popupService) {}

    void Open(const UserInterface::InfoPopups::OutcomeSummaryData& summaryData,
              std::function<void()> onClosed) override;

  private:
    Quillon::Services::UserInterface::IPopupService& _popupService;
    std::function<void()> _onClosed;
    std::optional<UserInterface::InfoPopups::OutcomeSummaryData> _summaryData;
};

}  // namespace Gameplay::Outcomes
