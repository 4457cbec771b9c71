#pragma once

#include <functional>

#include "framework/services/user_interface/IHudElement.h"

namespace Quillon::Popups::Settings {
class ISettingsView;
}

namespace Quillon::Services::UserInterface {

class IPopupService;
class SettingsButtonComponent;

// The HUD's settings button. It stays hidden: SetActive hides it and turns its input off whatever it is
// asked. The toggle that would open and close the settings popup (a tap opens it, the next tap closes it,
// following the view's OnOpen and OnClose) is never switched on, so a tap only turns the button's input
// off and runs no action.
class SettingsButton final : public IHudElement {
  public:
    // The settings view may be null when the scene lacks the settings popup.
    SettingsButton(SettingsButtonComponent* button, Popups::Settings::ISettingsView* settingsView,
                   IPopupService& popupService);

    void SetActive(bool value) override;

  private:
    void onTap();
    void onEnable();
    void onDisable();
    void onPopupOpen();
    void onPopupClose();
    void open();
    void close();

    SettingsButtonComponent* m_Button;
    Popups::Settings::ISettingsView* m_SettingsView;
    IPopupService& m_PopupService;
    std::function<void()> m_OnTapAction;
};

}  // namespace Quillon::Services::UserInterface
