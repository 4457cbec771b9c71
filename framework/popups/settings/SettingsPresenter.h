#pragma once

#include "framework/popups/Presenter.h"
#include "framework/popups/settings/SettingsView.h"

namespace Quillon::Popups::Settings {

// The settings popup's logic: the base presenter's label refill on opening.
class SettingsPresenter final : public Presenter<SettingsView> {
  public:
    SettingsPresenter(SettingsView& view, const Services::IServiceLocator& serviceLocator)
        : Presenter<SettingsView>(view, serviceLocator) {}
};

}  // namespace Quillon::Popups::Settings
