/*
 * Creates the event popup's presenter on its view and gives it to the caller, keeping a non-owning
 * pointer for Presenter().
 */
#include "game/user_interface/event_popup/EventPopup.h"

#include "engine/content/TypeRegistry.h"
#include "game/user_interface/event_popup/EventPopupPresenter.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::UserInterface::EventPopup);

namespace Gameplay::UserInterface {

std::unique_ptr<Quillon::Popups::Presenter<EventPopupView>> EventPopup::getPresenter(
    const Quillon::Services::IServiceLocator& serviceLocator) {
    auto presenter = std::make_unique<EventPopupPresenter>(*view, serviceLocator);
    // Read while the local still owns the presenter; the return moves it out.
    m_Presenter = presenter.get();
    return presenter;
}

}  // namespace Gameplay::UserInterface
