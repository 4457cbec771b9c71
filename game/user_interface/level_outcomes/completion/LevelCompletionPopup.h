/*
 * Joins the popup framework and the outcome interface in one object: getPresenter creates the
 * presenter, and Presenter() hands out the same one.
 */
#pragma once

#include <memory>

#include "framework/popups/Popup.h"
#include "framework/popups/level_outcome_base/IOutcomePresenterProvider.h"
#include "game/user_interface/level_outcomes/completion/LevelCompletionView.h"

namespace Gameplay::UserInterface::LevelOutcomes::Completion {

class LevelCompletionPresenter;

// The popup that ends a completed level; its presenter is there from start-up on.
class LevelCompletionPopup final : public Quillon::Popups::Popup<LevelCompletionView>,
                                   public Quillon::Popups::LevelOutcomeBase::IOutcomePresenterProvider {
  public:
    // Null until getPresenter has run.
    Quillon::Popups::LevelOutcomeBase::IOutcomePresenter* Presenter() const override;

  protected:
    std::unique_ptr<Quillon::Popups::Presenter<LevelCompletionView>> getPresenter(
        const Quillon::Services::IServiceLocator& serviceLocator) override;

  private:
    // Not owned: the unique_ptr returned by getPresenter decides the lifetime.
    LevelCompletionPresenter* m_Presenter = nullptr;
};

}  // namespace Gameplay::UserInterface::LevelOutcomes::Completion
