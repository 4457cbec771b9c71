#pragma once

#include "framework/popups/Popup.h"
#include "framework/popups/settings/SettingsView.h"

namespace Quillon::Popups::Settings {

// The settings popup. The HUD's settings button follows its view; only that button would open it, and
// the button stays hidden, so in play the popup is never shown.
class PopupSettings final : public Popup<SettingsView> {
  public:
    ISettingsView* View() const { return view; }

  protected:
    std::unique_ptr<Presenter<SettingsView>> getPresenter(
        const Services::IServiceLocator& serviceLocator) override;
};

}  // namespace Quillon::Popups::Settings
