#pragma once

#include <functional>

#include "game/user_interface/info_popups/OutcomeSummaryData.h"

namespace Gameplay::UserInterface::InfoPopups {

// What the outcome's opener gives the summary popup before it opens: the summary to show and what to do
// once the player's tap has applied it and the popup has faded out.
class IOutcomeSummaryPresenter {
  public:
    virtual ~IOutcomeSummaryPresenter() = default;

    virtual void Setup(const OutcomeSummaryData& outcomeSummaryData, std::function<void()> onClosed) = 0;
};

}  // namespace Gameplay::UserInterface::InfoPopups
