/*
 * Registers the popup as a component and builds its presenter over the popup's own view, which is
 * dereferenced and so must be set beforehand.
 */
#include "framework/popups/settings/PopupSettings.h"

#include "engine/content/TypeRegistry.h"
#include "framework/popups/settings/SettingsPresenter.h"

ENGINE_REGISTER_TYPE(Engine::Component, Quillon::Popups::Settings::PopupSettings);

namespace Quillon::Popups::Settings {

std::unique_ptr<Presenter<SettingsView>> PopupSettings::getPresenter(
    const Services::IServiceLocator& serviceLocator) {
    return std::make_unique<SettingsPresenter>(*view, serviceLocator);
}

}  // namespace Quillon::Popups::Settings
