/*
 * Finds the event popup's parts, fills in its texts and plays its entrance. Open shrinks the
 * buttons and the panel to nothing, then the panel grows while a delayed call makes the visible
 * buttons grow one after another. SetRefs must run before Init, which walks the button list it
 * fills. The callback kept by Init runs from Hide after an animated close.
 */
#include "game/user_interface/event_popup/EventPopupView.h"

#include <glm/vec3.hpp>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/DelayedCall.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/extensions/FindingChildExtension.h"
#include "game/user_interface/event_popup/OutcomeButton.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::UserInterface::EventPopupView);

namespace Gameplay::UserInterface {

using Quillon::Extensions::FindingChildExtension;

void EventPopupView::SetRefs() {
    View::SetRefs();
    popup = FindingChildExtension::FindDeepChild<Engine::RectTransform>(transform(), "Popup");
    outcomeButtons = gameObject().GetComponentsInChildren<OutcomeButton>(true);
    // Cleared first, so a repeated call does not keep an old text when no "Description" is found.
    descriptionDisplay = nullptr;
    if (auto* description =
            FindingChildExtension::FindDeepChild<Engine::GameObject>(transform(), "Description"))
        descriptionDisplay = description->GetComponentInChildren<Engine::Text>(true);
    titleDisplay = FindingChildExtension::FindDeepChild<Engine::Text>(transform(), "EventTitle");
}

void EventPopupView::Init(Quillon::Services::Collectables::ICollectableWallet* wallet,
                          std::function<void()> onHidden) {
    for (OutcomeButton* button : outcomeButtons)
        if (button) button->Init(wallet, *this);
    _onHidden = std::move(onHidden);
}

void EventPopupView::Open() {
    // Going on would shrink the buttons of a popup the player is already looking at.
    if (gameObject().ActiveInHierarchy()) return;
    // Done before the view opens, so no button appears at full size ahead of its turn.
    for (OutcomeButton* button : outcomeButtons)
        if (button) button->transform().SetLocalScale(glm::vec3(0.0f));
    View::Open();
    if (!popup) return;
    popup->transform().SetLocalScale(glm::vec3(0.0f));
    // A call still waiting from an earlier opening would start the buttons too soon.
    _popIn.Kill();
    // The panel grows from 0.25 s to 0.75 s, so the buttons begin at 0.35 s while it is still
    // growing. Three of them, at 0.1 s each, are done by about 0.65 s.
    _popIn = Engine::Tweens::DelayedCall(0.35f, [this] { ShakeButtons(); });
    Engine::Tweens::Scale(popup->transform(), 1.0f, 0.5f).SetDelay(0.25f).SetEase(Engine::Ease::OutBack);
}

void EventPopupView::ShakeButtons() {
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // Appended tweens play in turn, so hidden buttons are left out to avoid a gap of 0.1 s for
    // each.
    for (OutcomeButton* button : outcomeButtons)
        if (button && button->gameObject().ActiveInHierarchy())
            sequence.Append(
                Engine::Tweens::Scale(button->transform(), 1.0f, 0.1f).SetEase(Engine::Ease::OutBounce));
}

void EventPopupView::UpdateTexts(const std::string& title, const std::string& description) {
    if (titleDisplay) titleDisplay->text = title;
    if (descriptionDisplay) descriptionDisplay->text = description;
}

OutcomeButton* EventPopupView::GetOutcomeButton(int index) const {
    // With three buttons, a fourth answer asks for index 3 and gets null, which the presenter
    // skips.
    if (index < 0 || index >= static_cast<int>(outcomeButtons.size())) {
        Engine::Log::Error("Index is bigger than outcome button amount!");
        return nullptr;
    }
    return outcomeButtons[static_cast<std::size_t>(index)];
}

void EventPopupView::HideOutcomeButtons() {
    for (OutcomeButton* button : outcomeButtons)
        if (button) button->Hide();
}

void EventPopupView::Hide(bool closeInstantly) {
    // Hiding within 0.35 s of opening would otherwise leave the delayed call to fire on a closed
    // popup.
    _popIn.Kill();
    View::Hide(closeInstantly);
    if (!closeInstantly && _onHidden) _onHidden();
}

}  // namespace Gameplay::UserInterface
