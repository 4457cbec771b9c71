/*
 * Connects the welcome view's tap button to closing the popup, and hands title, text and
 * continuation through to the view.
 */
#include "game/user_interface/info_popups/WelcomePopupPresenter.h"

#include "framework/extensions/ButtonExtension.h"

namespace Gameplay::UserInterface::InfoPopups {

WelcomePopupPresenter::WelcomePopupPresenter(WelcomeView& view,
                                             const Quillon::Services::IServiceLocator& serviceLocator)
    : Presenter<WelcomeView>(view, serviceLocator) {
    Quillon::Extensions::ButtonExtension::Set(view.TapButton(), this,
                                              &WelcomePopupPresenter::OnTapButtonClick);
}

void WelcomePopupPresenter::Setup(const std::string& title, const std::string& text,
                                  std::function<void()> onClosed) {
    // The continuation goes to the view, not the tap handler, because it has to wait until the
    // view is hidden.
    _view.Init(title, text, std::move(onClosed));
}

void WelcomePopupPresenter::OnTapButtonClick() {
    // False asks for the gradual close rather than the instant one.
    Close(false);
}

}  // namespace Gameplay::UserInterface::InfoPopups
