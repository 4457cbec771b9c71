/*
 * Offers a continue through a popup and passes the outcome to the state machine. Enter opens the
 * popup, the action given with it hooks this state to the popup's presenter, and Exit unhooks it.
 */
#include "framework/infrastructure/states/FailContinueState.h"

#include "framework/infrastructure/states/ActiveGameplayState.h"
#include "framework/infrastructure/states/FailState.h"
#include "framework/infrastructure/states/IGameStateMachine.h"
#include "framework/popups/fail_with_continue/IFailContinuablePresenter.h"
#include "framework/popups/fail_with_continue/PopupFailContinuable.h"
#include "framework/services/IServiceLocator.h"
#include "framework/services/user_interface/IPopupService.h"
#include "framework/services/user_interface/IUserInterfaceService.h"

namespace Quillon::Infrastructure::States {

using Popups::FailWithContinue::PopupFailContinuable;

FailContinueState::FailContinueState(IGameStateMachine& stateMachine,
                                     const Services::IServiceLocator& serviceLocator)
    : m_StateMachine(stateMachine) {
    if (auto* userInterface = serviceLocator.GetSingle<Services::UserInterface::IUserInterfaceService>())
        m_PopupService = &userInterface->PopupService();
}

void FailContinueState::Enter() {
    if (m_PopupService)
        m_PopupService->OpenWithAction<PopupFailContinuable>(
            [this](PopupFailContinuable& popup) { subscribe(popup); });
}

void FailContinueState::Exit() {
    // Null when no popup was opened or the popup had no presenter, so there is nothing to remove.
    if (!m_Presenter) return;
    m_Presenter->OnContinue.Remove(*this, &FailContinueState::onContinue);
    m_Presenter->OnFail.Remove(*this, &FailContinueState::onFail);
}

void FailContinueState::subscribe(PopupFailContinuable& popup) {
    // Remembered because Exit must remove the handlers from the same presenter.
    m_Presenter = popup.Presenter();
    if (!m_Presenter) return;
    m_Presenter->OnContinue.Add(*this, &FailContinueState::onContinue);
    m_Presenter->OnFail.Add(*this, &FailContinueState::onFail);
}

void FailContinueState::onContinue() {
    // True resumes the level that active gameplay still holds; false would start it afresh, with a
    // new start notice.
    m_StateMachine.Enter<ActiveGameplayState, bool>(true);
}

void FailContinueState::onFail() {
    m_StateMachine.Enter<FailState>();
}

}  // namespace Quillon::Infrastructure::States
