/*
 * Creates the start popup's presenter for the popup framework and remembers it, without owning it,
 * as an IStartPresenter.
 */
#include "game/user_interface/start_popup/PopupStart.h"

#include "engine/content/TypeRegistry.h"
#include "game/user_interface/start_popup/StartPresenter.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::UserInterface::StartPopup::PopupStart);

namespace Gameplay::UserInterface::StartPopup {

std::unique_ptr<Quillon::Popups::Presenter<StartView>> PopupStart::getPresenter(
    const Quillon::Services::IServiceLocator& serviceLocator) {
    auto presenter = std::make_unique<StartPresenter>(*view, serviceLocator);
    // This conversion needs the full StartPresenter type, hence its include above.
    m_Presenter = presenter.get();
    return presenter;
}

}  // namespace Gameplay::UserInterface::StartPopup
