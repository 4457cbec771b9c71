/*
 * Drives a hint text through a one-shot tween sequence, using the active flag of the text's object
 * as the "playing" state. Show raises that flag, and the end of the sequence or a reset lowers it.
 * Awake stores the authored text and position that the later steps restore, so it has to run
 * before the first Show.
 */
#include "game/user_interface/event_popup/LowBalanceAlert.h"

#include <glm/vec3.hpp>

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/extensions/FindingChildExtension.h"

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
    if (Engine::RectTransform* rect = rectOf(display)) _startPosition = rect->AnchoredPosition();
}

void LowBalanceAlert::OnEnable() {
    reset();
}

// The growth tween is started on its own, outside the sequence, so killing the sequence would
// leave it running; the second kill stops it through its target.
void LowBalanceAlert::OnDisable() {
    _animationTween.Kill();
    if (display) Engine::Tweens::Kill(&display->transform());
}

bool LowBalanceAlert::IsPlaying() const {
    return display && display->gameObject().ActiveInHierarchy();
}

void LowBalanceAlert::Show(const std::string& customText) {
    if (display) display->text = customText;
    Show();
}

void LowBalanceAlert::Show() {
    if (!display || IsPlaying()) return;
    Engine::RectTransform* rect = rectOf(display);
    if (!rect) return;
    rect->SetAnchoredPosition(_startPosition);
    display->transform().SetLocalScale(glm::vec3(0.5f, 0.5f, 0.0f));
    display->gameObject().SetActive(true);

    // Growth and flight overlap: the scale reaches 1 after 0.5 s, halfway through the 1 s flight.
    // The punch starts at 1.0 + 0.5 = 1.5 s, so the two scale tweens do not compete, and the hint
    // ends at 1.75 s.
    Engine::Tweens::Scale(display->transform(), glm::vec3(1.0f), 0.5f);
    // Without a moving point the end equals the start: the hint keeps the same timing but stays in
    // place.
    const glm::vec2 end = movingPoint ? movingPoint->AnchoredPosition() : _startPosition;
    _animationTween = Engine::Tweens::NewSequence();
    _animationTween.Append(Engine::Tweens::AnchorPos(*rect, end, 1.0f))
        .AppendInterval(0.5f)
        .Append(
            Engine::Tweens::PunchScale(display->transform(), glm::vec3(0.1f, 0.1f, 0.0f), 0.25f, 10, 1.0f))
        .OnComplete([this] {
            display->text = _defaultText;
            display->gameObject().SetActive(false);
        });
}

void LowBalanceAlert::reset() {
    if (!display) return;
    if (Engine::RectTransform* rect = rectOf(display)) rect->SetAnchoredPosition(_startPosition);
    display->gameObject().SetActive(false);
}

}  // namespace Gameplay::UserInterface
