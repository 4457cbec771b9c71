/*
 * Builds the summary popup's presenter and keeps a second, narrower view of it for callers that
 * need to fill the popup.
 */
#include "game/user_interface/info_popups/OutcomeSummaryPopup.h"

#include "engine/content/TypeRegistry.h"
#include "game/user_interface/info_popups/OutcomeSummaryPresenter.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::UserInterface::InfoPopups::OutcomeSummaryPopup);

namespace Gameplay::UserInterface::InfoPopups {

std::unique_ptr<Quillon::Popups::Presenter<OutcomeSummaryView>> OutcomeSummaryPopup::getPresenter(
    const Quillon::Services::IServiceLocator& serviceLocator) {
    auto presenter = std::make_unique<OutcomeSummaryPresenter>(*view, serviceLocator);
    // Taken before ownership passes to the caller; this pointer does not own the presenter and is
    // valid only while the caller keeps it alive.
    m_Presenter = presenter.get();
    return presenter;
}

}  // namespace Gameplay::UserInterface::InfoPopups
