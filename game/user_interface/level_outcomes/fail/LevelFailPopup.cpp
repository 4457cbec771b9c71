/*
 * Creates the fail popup's presenter and lends it out through the outcome interface, while the
 * caller of getPresenter becomes its owner.
 */
#include "game/user_interface/level_outcomes/fail/LevelFailPopup.h"

#include "engine/content/TypeRegistry.h"
#include "game/user_interface/level_outcomes/fail/LevelFailPresenter.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::UserInterface::LevelOutcomes::Fail::LevelFailPopup);

namespace Gameplay::UserInterface::LevelOutcomes::Fail {

Quillon::Popups::LevelOutcomeBase::IOutcomePresenter* LevelFailPopup::Presenter() const {
    return m_Presenter;
}

std::unique_ptr<Quillon::Popups::Presenter<LevelFailView>> LevelFailPopup::getPresenter(
    const Quillon::Services::IServiceLocator& serviceLocator) {
    auto presenter = std::make_unique<LevelFailPresenter>(*view, serviceLocator);
    // The raw pointer has to be taken here, because the return gives the unique_ptr away.
    m_Presenter = presenter.get();
    return presenter;
}

}  // namespace Gameplay::UserInterface::LevelOutcomes::Fail
