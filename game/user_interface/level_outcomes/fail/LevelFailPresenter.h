#pragma once

#include "game/user_interface/level_outcomes/LevelOutcomePresenterBase.h"
#include "game/user_interface/level_outcomes/fail/LevelFailView.h"

namespace Gameplay::UserInterface::LevelOutcomes::Fail {

// The fail popup's logic: continue reports the popup done at once.
class LevelFailPresenter final : public LevelOutcomePresenterBase<LevelFailView> {
  public:
    using LevelOutcomePresenterBase::LevelOutcomePresenterBase;

  protected:
    void OnTapButtonClick() override {
        LevelOutcomePresenterBase::OnTapButtonClick();
        Complete();
    }
};

}  // namespace Gameplay::UserInterface::LevelOutcomes::Fail
