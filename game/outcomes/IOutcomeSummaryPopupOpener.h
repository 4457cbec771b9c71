#pragma once

#include <functional>

namespace Gameplay::UserInterface::InfoPopups {
class OutcomeSummaryData;
}

namespace Gameplay::Outcomes {

// Opens the outcome summary popup with a summary record; `onClosed` runs once the player has closed it.
class IOutcomeSummaryPopupOpener {
  public:
    virtual ~IOutcomeSummaryPopupOpener() = default;

    virtual void Open(const UserInterface::InfoPopups::OutcomeSummaryData& summaryData,
                      std::function<void()> onClosed) = 0;
};

}  // namespace Gameplay::Outcomes
