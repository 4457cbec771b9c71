#pragma once

#include "game/user_interface/level_outcomes/LevelOutcomePresenterBase.h"
#include "game/user_interface/level_outcomes/completion/LevelCompletionView.h"

namespace Gameplay::UserInterface::LevelOutcomes::Completion {

// The completion popup's logic. So far continue reports the popup done at once; the earnings are not
// counted or paid out yet.
class LevelCompletionPresenter final : public LevelOutcomePresenterBase<LevelCompletionView> {
  public:
    using LevelOutcomePresenterBase::LevelOutcomePresenterBase;

  protected:
    void OnTapButtonClick() override {
        LevelOutcomePresenterBase::OnTapButtonClick();
        Complete();
    }
};

}  // namespace Gameplay::UserInterface::LevelOutcomes::Completion
