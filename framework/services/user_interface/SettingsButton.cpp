/*
 * Turns taps on the settings button into a stored action that can be swapped. Each tap switches
 * the button's input off and then runs the action, if one is set. In the toggle, the settings
 * view's OnOpen and OnClose give the input back and set what the next tap does, so the action
 * follows the popup's real state rather than the count of taps.
 */
#include "framework/services/user_interface/SettingsButton.h"

#include "framework/popups/settings/ISettingsView.h"
#include "framework/popups/settings/PopupSettings.h"
#include "framework/services/user_interface/IPopupService.h"
#include "framework/services/user_interface/SettingsButtonComponent.h"

namespace Quillon::Services::UserInterface {

SettingsButton::SettingsButton(SettingsButtonComponent* button, Popups::Settings::ISettingsView* settingsView,
                               IPopupService& popupService)
    : m_Button(button), m_SettingsView(settingsView), m_PopupService(popupService) {
    // The action holds this, so the object must stay alive for as long as the button can be
    // tapped.
    if (m_Button) m_Button->BindButton([this] { onTap(); });
}

void SettingsButton::SetActive(bool) {
    if (m_Button) m_Button->SetVisual(false);
}

void SettingsButton::onTap() {
    // Input goes off before the action runs. If the popup reports its opening within that call,
    // onPopupOpen switches the input on last; the other order would leave the button dead.
    if (m_Button) m_Button->SetInteractable(false);
    if (m_OnTapAction) m_OnTapAction();
}

// Nothing switches the toggle on; kept so the button can follow the settings popup once it is shown.
void SettingsButton::onEnable() {
    m_OnTapAction = [this] { open(); };
    if (m_Button) m_Button->SetVisual(true);
    if (m_SettingsView) {
        m_SettingsView->OnOpen.Add(*this, &SettingsButton::onPopupOpen);
        m_SettingsView->OnClose.Add(*this, &SettingsButton::onPopupClose);
    }
}

void SettingsButton::onDisable() {
    // The handlers come off before close() below, so the resulting OnClose cannot reach
    // onPopupClose and turn the input of the hidden button on again.
    if (m_SettingsView) {
        m_SettingsView->OnOpen.Remove(*this, &SettingsButton::onPopupOpen);
        m_SettingsView->OnClose.Remove(*this, &SettingsButton::onPopupClose);
    }
    if (m_Button) m_Button->SetVisual(false);
    close();
}

void SettingsButton::onPopupOpen() {
    if (m_Button) m_Button->SetInteractable(true);
    m_OnTapAction = [this] { close(); };
}

void SettingsButton::onPopupClose() {
    if (m_Button) m_Button->SetInteractable(true);
    m_OnTapAction = [this] { open(); };
}

void SettingsButton::open() {
    m_PopupService.Open<Popups::Settings::PopupSettings>();
}

void SettingsButton::close() {
    m_PopupService.Close<Popups::Settings::PopupSettings>(false);
}

}  // namespace Quillon::Services::UserInterface
