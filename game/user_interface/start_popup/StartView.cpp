/*
 * Shows the play screen in one step and binds its button, leaving the rest to the base view.
 */
#include "game/user_interface/start_popup/StartView.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/extensions/ButtonExtension.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::UserInterface::StartPopup::StartView);

namespace Gameplay::UserInterface::StartPopup {

void StartView::Fields(Engine::FieldVisitor& f) {
    Engine::BindRef(f, "m_ButtonPlay", m_ButtonPlay);
}

void StartView::Init(const Quillon::Popups::IFadeData* data) {
    View::Init(data);
}

void StartView::Open() {
    // A view that is already showing is left alone, so a second Open changes neither opacity nor
    // input.
    if (gameObject().ActiveInHierarchy()) return;
    gameObject().SetActive(true);
    // An earlier closing fade leaves the opacity low, and no opening fade raises it again.
    if (canvasGroup) canvasGroup->alpha = 1.0f;
    SetInteractable(true);
}

void StartView::BindStartButtonClick(std::function<void()> action) {
    Quillon::Extensions::ButtonExtension::Set(m_ButtonPlay, std::move(action));
}

}  // namespace Gameplay::UserInterface::StartPopup
