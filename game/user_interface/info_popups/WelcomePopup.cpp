/*
 * Registers the welcome popup and creates its presenter, keeping a second, interface-typed pointer
 * to it for outside callers.
 */
#include "game/user_interface/info_popups/WelcomePopup.h"

#include "engine/content/TypeRegistry.h"
#include "game/user_interface/info_popups/WelcomePopupPresenter.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::UserInterface::InfoPopups::WelcomePopup);

namespace Gameplay::UserInterface::InfoPopups {

std::unique_ptr<Quillon::Popups::Presenter<WelcomeView>> WelcomePopup::getPresenter(
    const Quillon::Services::IServiceLocator& serviceLocator) {
    auto presenter = std::make_unique<WelcomePopupPresenter>(*view, serviceLocator);
    // This pointer does not own the presenter. It is taken before ownership passes to the caller,
    // and is valid only while the caller keeps the presenter alive.
    m_Presenter = presenter.get();
    return presenter;
}

}  // namespace Gameplay::UserInterface::InfoPopups
