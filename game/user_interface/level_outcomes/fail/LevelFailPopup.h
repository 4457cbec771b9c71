/*
 * Ties the generic popup, typed on the fail view, to the interface through which the outcome's
 * presenter is fetched.
 */
#pragma once

#include <memory>

#include "framework/popups/Popup.h"
#include "framework/popups/level_outcome_base/IOutcomePresenterProvider.h"
#include "game/user_interface/level_outcomes/fail/LevelFailView.h"

namespace Gameplay::UserInterface::LevelOutcomes::Fail {

class LevelFailPresenter;

// The popup that ends a failed level; its presenter is there from start-up on.
class LevelFailPopup final : public Quillon::Popups::Popup<LevelFailView>,
                             public Quillon::Popups::LevelOutcomeBase::IOutcomePresenterProvider {
  public:
    // Returns null before getPresenter has run, so an early caller has to check.
    Quillon::Popups::LevelOutcomeBase::IOutcomePresenter* Presenter() const override;

  protected:
    std::unique_ptr<Quillon::Popups::Presenter<LevelFailView>> getPresenter(
        const Quillon::Services::IServiceLocator& serviceLocator) override;

  private:
    // An observer only; it must not be deleted here.
    LevelFailPresenter* m_Presenter = nullptr;
};

}  // namespace Gameplay::UserInterface::LevelOutcomes::Fail
