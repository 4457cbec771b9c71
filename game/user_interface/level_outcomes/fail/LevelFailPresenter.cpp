/*
 * Decides which rows the fail panel shows. Both row updates work alike: read the value, switch the
 * row by it, and let the base fill the row only when it is shown.
 */
#include "game/user_interface/level_outcomes/fail/LevelFailPresenter.h"

#include "engine/scene/GameObject.h"

namespace Gameplay::UserInterface::LevelOutcomes::Fail {

void LevelFailPresenter::OnTapButtonClick() {
    LevelOutcomePresenterBase::OnTapButtonClick();
    Complete();
}

void LevelFailPresenter::UpdateMood(Levels::ILevelCompletionData& levelCompletionData) {
    // The call demands an icon to write to, but only the returned value matters here.
    Engine::Sprite* icon = nullptr;
    const bool ranOut = levelCompletionData.GetHapinessData(icon) < 1;
    // Set in both cases, so a row hidden by one failure can reappear at a later one.
    if (LevelOutcomes::MoodInfoGroup* row = _view.MoodInfoGroup()) row->gameObject().SetActive(ranOut);
    if (ranOut) LevelOutcomePresenterBase::UpdateMood(levelCompletionData);
}

void LevelFailPresenter::UpdateBudget(Levels::ILevelCompletionData& levelCompletionData) {
    std::string evaluation;
    const bool ranOut = levelCompletionData.GetSavedBudged(evaluation) < 1;
    if (InfoGroup* row = _view.SavedBudgetGroup()) row->gameObject().SetActive(ranOut);
    if (ranOut) LevelOutcomePresenterBase::UpdateBudget(levelCompletionData);
}

}  // namespace Gameplay::UserInterface::LevelOutcomes::Fail
