#pragma once

#include <algorithm>
#include <concepts>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/extensions/ButtonExtension.h"
#include "framework/popups/Presenter.h"
#include "framework/popups/level_outcome_base/IOutcomePresenter.h"
#include "framework/services/IServiceLocator.h"
#include "framework/services/levels/ILevelService.h"
#include "framework/services/levels/LevelBase.h"
#include "game/levels/ILevelCompletionData.h"
#include "game/user_interface/level_outcomes/LevelOutcomeViewBase.h"
#include "game/user_interface/level_outcomes/MoodInfoGroup.h"
#include "game/user_interface/level_outcomes/OutcomePopupPreview.h"

namespace Gameplay::UserInterface::LevelOutcomes {

// The presenter of a popup that ends a level. Every opening first fills the panel from the active
// level's readout: the happiness row shows the happiness (never below 0) with the meter's mood icon, the
// budget row the remaining budget (possibly negative). A tap on continue takes input away from the view
// at once, so further taps are ignored; what follows is the concrete presenter's. Complete reports the
// popup done.
template <class T>
class LevelOutcomePresenterBase : public Quillon::Popups::Presenter<T>,
                                  public Quillon::Popups::LevelOutcomeBase::IOutcomePresenter {
    static_assert(std::derived_from<T, LevelOutcomeViewBase>);

  public:
    LevelOutcomePresenterBase(T& view, const Quillon::Services::IServiceLocator& serviceLocator)
        : Quillon::Popups::Presenter<T>(view, serviceLocator),
          _levelService(serviceLocator.GetSingle<Quillon::Services::Levels::ILevelService>()) {
        Quillon::Extensions::ButtonExtension::Set(view.ContinueButton(), this,
                                                  &LevelOutcomePresenterBase::onContinueClick);
        if (OutcomePopupPreview* preview = view.Preview()) preview->Init(serviceLocator);
    }

    void Open() override {
        if (Levels::ILevelCompletionData* data = levelCompletionData()) UpdateStats(*data);
        Quillon::Popups::Presenter<T>::Open();
    }

  protected:
    virtual void UpdateStats(Levels::ILevelCompletionData& levelCompletionData) {
        UpdateMood(levelCompletionData);
        UpdateBudget(levelCompletionData);
    }
    virtual void OnTapButtonClick() { this->_view.SetInteractable(false); }
    virtual void UpdateMood(Levels::ILevelCompletionData& levelCompletionData) {
        Engine::Sprite* icon = nullptr;
        const int value = levelCompletionData.GetHapinessData(icon);
        if (MoodInfoGroup* row = this->_view.MoodInfoGroup()) {
            row->DisplayAmount(std::max(value, 0));
            // Without a mood icon the row keeps its authored one.
            if (row->IconDisplay() && icon) row->IconDisplay()->sprite = icon;
        }
    }
    virtual void UpdateBudget(Levels::ILevelCompletionData& levelCompletionData) {
        std::string evaluation;
        const int value = levelCompletionData.GetSavedBudged(evaluation);
        if (InfoGroup* row = this->_view.SavedBudgetGroup()) row->DisplayAmount(value);
    }

    void Complete() { OnCompleted.Invoke(); }

    // The active level, or null (no level service, or no level shown).
    Quillon::Services::Levels::LevelBase* activeLevel() const {
        return _levelService ? _levelService->ActiveLevelEntity() : nullptr;
    }

    Quillon::Services::Levels::ILevelService* _levelService;

  private:
    Levels::ILevelCompletionData* levelCompletionData() const {
        Quillon::Services::Levels::LevelBase* level = activeLevel();
        return level ? level->LevelCompletionData() : nullptr;
    }
    void onContinueClick() { OnTapButtonClick(); }
};

}  // namespace Gameplay::UserInterface::LevelOutcomes
