#pragma once

#include <concepts>

#include "framework/extensions/ButtonExtension.h"
#include "framework/popups/Presenter.h"
#include "framework/popups/level_outcome_base/IOutcomePresenter.h"
#include "framework/services/IServiceLocator.h"
#include "framework/services/levels/ILevelService.h"
#include "game/user_interface/level_outcomes/LevelOutcomeViewBase.h"

namespace Gameplay::UserInterface::LevelOutcomes {

// The presenter of a popup that ends a level. A tap on continue takes input away from the view at once,
// so further taps are ignored; what follows is the concrete presenter's. Complete reports the popup done.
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
    }

  protected:
    virtual void OnTapButtonClick() { this->_view.SetInteractable(false); }

    void Complete() { OnCompleted.Invoke(); }

    Quillon::Services::Levels::ILevelService* _levelService;

  private:
    void onContinueClick() { OnTapButtonClick(); }
};

}  // namespace Gameplay::UserInterface::LevelOutcomes
