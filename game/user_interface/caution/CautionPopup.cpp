/*
 * Builds the caution popup's presenter on its view and passes ownership to the caller, keeping a
 * plain pointer for Presenter().
 */
#include "game/user_interface/caution/CautionPopup.h"

#include "engine/content/TypeRegistry.h"
#include "game/user_interface/caution/CautionPopupPresenter.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::UserInterface::Caution::CautionPopup);

namespace Gameplay::UserInterface::Caution {

std::unique_ptr<Quillon::Popups::Presenter<CautionPopupView>> CautionPopup::getPresenter(
    const Quillon::Services::IServiceLocator& serviceLocator) {
    auto presenter = std::make_unique<CautionPopupPresenter>(*view, serviceLocator);
    // Taken before the return, which moves the presenter out of the local.
    m_Presenter = presenter.get();
    return presenter;
}

}  // namespace Gameplay::UserInterface::Caution
