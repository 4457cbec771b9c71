/*
 * Turns a press into a chosen answer in two stages: a click animation, then an attempt to pay
 * through the display. Init supplies the view and the wallet and hooks up the button; Setup then
 * runs for each new answer. Missing child components are tolerated, but without a display no press
 * gets through to OnClick.
 */
#include "game/user_interface/event_popup/OutcomeButton.h"

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/extensions/ButtonAnimationExtension.h"
#include "game/outcomes/Outcome.h"
#include "game/user_interface/event_popup/EventPopupView.h"
#include "game/user_interface/event_popup/OutcomeDisplay.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::UserInterface::OutcomeButton);

namespace Gameplay::UserInterface {

void OutcomeButton::OnValidate() {
    button = gameObject().GetComponent<Engine::Button>();
    display = gameObject().GetComponentInChildren<OutcomeDisplay>(true);
    chanceDisplay = gameObject().FindChild("ChanceDisplay");
}

int OutcomeButton::CurrentPrice() const {
    return display ? display->Price() : 0;
}

void OutcomeButton::Init(Quillon::Services::Collectables::ICollectableWallet* wallet,
                         EventPopupView& eventPopupView) {
    // The flag keeps a repeated Init from adding a second listener, while the wallet and the view
    // are still replaced.
    if (button && !_listening) {
        button->onClick.Add(*this, &OutcomeButton::PlayClickAnimation);
        _listening = true;
    }
    if (display) display->Init(wallet);
    _view = &eventPopupView;
}

void OutcomeButton::Setup(Outcomes::Outcome* outcome) {
    if (chanceDisplay) chanceDisplay->SetActive(outcome && outcome->HasPossibleOutcomes());
    if (display) {
        // Each new answer starts with going negative forbidden, so AllowGoNegative has to be
        // called after Setup to have an effect.
        display->SetCanGoNegative(false);
        display->Setup(outcome);
    }
    gameObject().SetActive(true);
}

void OutcomeButton::AllowGoNegative() {
    if (display) display->SetCanGoNegative(true);
}

void OutcomeButton::Hide() {
    if (display) display->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

void OutcomeButton::PlayClickAnimation() {
    if (_clickAnimation.IsActive()) return;
    if (_view) _view->SetInteractable(false);
    _clickAnimation =
        Quillon::Extensions::ButtonAnimationExtension::ClickAnimation(transform()).OnComplete([this] {
            TryClick();
        });
}

void OutcomeButton::TryClick() {
    // Input returns before the payment is tried, so a refused press leaves the popup usable for
    // another answer.
    if (_view) _view->SetInteractable(true);
    if (!display || !display->TryClick()) return;
    if (!OnClick.Empty()) OnClick.Invoke(display->Outcome());
}

}  // namespace Gameplay::UserInterface
