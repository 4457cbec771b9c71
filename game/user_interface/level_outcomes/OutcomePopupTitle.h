#pragma once

#include "game/user_interface/level_outcomes/OutcomePopupPreview.h"

namespace Gameplay::UserInterface::LevelOutcomes {

// A preview that is no more than a title: it lets the panel fade in at once. Hiding it switches its
// own object off, and showing does not switch it back on, so it belongs on an object that shows nothing
// of its own.
class OutcomePopupTitle final : public OutcomePopupPreview {
  public:
    void Show(std::function<void()> onCompleted) override;
    void Hide() override;

  private:
    std::function<void()> _onCompleted;
};

}  // namespace Gameplay::UserInterface::LevelOutcomes
