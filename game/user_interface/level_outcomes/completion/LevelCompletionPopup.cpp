/*
 * Builds the completion popup's presenter over its view and keeps a second, non-owning pointer to
 * it, so that code which knows only the outcome interface can reach it through Presenter().
 */
#include "game/user_interface/level_outcomes/completion/LevelCompletionPopup.h"

#include "engine/content/TypeRegistry.h"
#include "game/user_interface/level_outcomes/completion/LevelCompletionPresenter.h"

ENGINE_REGISTER_TYPE(Engine::Component,
                     Gameplay::UserInterface::LevelOutcomes::Completion::LevelCompletionPopup);

namespace Gameplay::UserInterface::LevelOutcomes::Completion {

Quillon::Popups::LevelOutcomeBase::IOutcomePresenter* LevelCompletionPopup::Presenter() const {
    return m_Presenter;
}

std::unique_ptr<Quillon::Popups::Presenter<LevelCompletionView>> LevelCompletionPopup::getPresenter(
    const Quillon::Services::IServiceLocator& serviceLocator) {
    auto presenter = std::make_unique<LevelCompletionPresenter>(*view, serviceLocator);
    // Taken before the return gives ownership away; it stays valid only as long as the new owner
    // keeps the presenter.
    m_Presenter = presenter.get();
    return presenter;
}

}  // namespace Gameplay::UserInterface::LevelOutcomes::Completion
