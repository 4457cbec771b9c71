#pragma once

#include "game/user_interface/level_outcomes/LevelOutcomePresenterBase.h"
#include "game/user_interface/level_outcomes/fail/LevelFailView.h"

namespace Gameplay::UserInterface::LevelOutcomes::Fail {

// The fail popup's logic: the panel shows only what ran out, each row exactly when its value is below 1
// (happiness then reads "0"), and continue reports the popup done at once.
class LevelFailPresenter final : public LevelOutcomePresenterBase<LevelFailView> {
  public:
    using LevelOutcomePresenterBase::LevelOutcomePresenterBase;

  protected:
    void OnTapButtonClick() override;
    void UpdateBudget(Levels::ILevelCompletionData& levelCompletionData) override;
    void UpdateMood(Levels::ILevelCompletionData& levelCompletionData) override;
};

}  // namespace Gameplay::UserInterface::LevelOutcomes::Fail
