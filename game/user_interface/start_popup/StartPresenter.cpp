/*
 * Connects the play button to closing the popup and announcing the press.
 */
#include "game/user_interface/start_popup/StartPresenter.h"

#include "framework/extensions/ButtonExtension.h"

namespace Gameplay::UserInterface::StartPopup {

StartPresenter::StartPresenter(StartView& view, const Quillon::Services::IServiceLocator& serviceLocator)
    : Presenter<StartView>(view, serviceLocator) {
    Quillon::Extensions::ButtonExtension::Set(view.m_ButtonPlay, this, &StartPresenter::onClick);
}

void StartPresenter::Setup(int, Quillon::Services::SessionData::ISessionDataService*) {}

void StartPresenter::onClick() {
    // Closing comes before the event, so listeners run with the popup already on its way out.
    Close(false);
    OnPlayButtonClick.Invoke();
}

}  // namespace Gameplay::UserInterface::StartPopup
