/*
 * Plays a short hint with a text below this component. Awake records the authored text and
 * position, Show hands them to the hint animation, and enabling the component puts the text back
 * at its start and hides it.
 */
#include "game/user_interface/event_popup/LowBalanceAlert.h"

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/extensions/FindingChildExtension.h"
#include "framework/extensions/HintAnimationExtension.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::UserInterface::LowBalanceAlert);

namespace Gameplay::UserInterface {

namespace {
Engine::RectTransform* rectOf(const Engine::Text* text) {
    return text ? text->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
}
}  // namespace

void LowBalanceAlert::OnValidate() {
    movingPoint = Quillon::Extensions::FindingChildExtension::FindDeepChild<Engine::RectTransform>(
        transform(), "MovingPoint");
    display = gameObject().GetComponentInChildren<Engine::Text>(true);
}

void LowBalanceAlert::Awake() {
    if (!display) return;
    _defaultText = display->text;
    // This must be read before reset() first runs, because reset() writes _startPosition back and
    // would otherwise move the text to (0, 0).
    if (Engine::RectTransform* rect = rectOf(display)) _startPosition = rect->AnchoredPosition();
}

void LowBalanceAlert::OnEnable() {
    reset();
}

void LowBalanceAlert::OnDisable() {
    _animationTween.Kill();
    if (display) Engine::Tweens::Kill(&display->transform());
}

// There is no separate flag: a visible text counts as a playing hint, which is why reset() has to
// hide it.
bool LowBalanceAlert::IsPlaying() const {
    return display && display->gameObject().ActiveInHierarchy();
}

void LowBalanceAlert::Show(const std::string& customText) {
    if (display) display->text = customText;
    Show();
}

void LowBalanceAlert::Show() {
    if (!display || IsPlaying()) return;
    // Without a MovingPoint the start and the end are equal, so the hint plays on the spot.
    const glm::vec2 end = movingPoint ? movingPoint->AnchoredPosition() : _startPosition;
    _animationTween = Quillon::Extensions::HintAnimationExtension::Play(
        *display, _startPosition, end, 0.5f, [this] { display->text = _defaultText; });
}

void LowBalanceAlert::reset() {
    if (!display) return;
    if (Engine::RectTransform* rect = rectOf(display)) rect->SetAnchoredPosition(_startPosition);
    display->gameObject().SetActive(false);
}

}  // namespace Gameplay::UserInterface
