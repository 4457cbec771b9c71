#pragma once

#include "framework/infrastructure/states/IState.h"

namespace Quillon::Services {
class IServiceLocator;
}
namespace Quillon::Services::UserInterface {
class IPopupService;
}
namespace Quillon::Popups::FailWithContinue {
class IFailContinuablePresenter;
class PopupFailContinuable;
}  // namespace Quillon::Popups::FailWithContinue

namespace Quillon::Infrastructure::States {

class IGameStateMachine;

// After a failed level, the offer to continue: it opens the fail-with-continue popup and turns its
// outcome into a state change, a continue into the continue entry of active gameplay and a failure into
// the fail state. The popup raises its outcome before it closes, so the change comes first. The
// machine does not hold this state, so nothing in play enters it.
class FailContinueState final : public IState {
  public:
    FailContinueState(IGameStateMachine& stateMachine, const Services::IServiceLocator& serviceLocator);

    void Enter() override;
    void Exit() override;

  private:
    void subscribe(Popups::FailWithContinue::PopupFailContinuable& popup);
    void onContinue();
    void onFail();

    IGameStateMachine& m_StateMachine;
    Services::UserInterface::IPopupService* m_PopupService = nullptr;
    Popups::FailWithContinue::IFailContinuablePresenter* m_Presenter = nullptr;
};

}  // namespace Quillon::Infrastructure::States
