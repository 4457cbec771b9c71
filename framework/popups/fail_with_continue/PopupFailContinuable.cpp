/*
 * Builds the popup's presenter and keeps a second, non-owning pointer to it under its event
 * interface.
 */
#include "framework/popups/fail_with_continue/PopupFailContinuable.h"

#include "engine/content/TypeRegistry.h"
#include "framework/popups/fail_with_continue/FailContinuablePresenter.h"

ENGINE_REGISTER_TYPE(Engine::Component, Quillon::Popups::FailWithContinue::PopupFailContinuable);

namespace Quillon::Popups::FailWithContinue {

std::unique_ptr<Popups::Presenter<FailContinuableView>> PopupFailContinuable::getPresenter(
    const Services::IServiceLocator& serviceLocator) {
    // The view can be dereferenced here because Popup::Init returns early without one; the base
    // popup takes ownership of the result.
    auto presenter = std::make_unique<FailContinuablePresenter>(*view, serviceLocator);
    m_Presenter = presenter.get();
    return presenter;
}

}  // namespace Quillon::Popups::FailWithContinue
