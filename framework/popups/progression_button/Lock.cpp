/*
 * Switches a lock on and off and slides its hint text from a remembered start to a target point.
 * References are found on validation, Awake records the hint's position, and each enable returns
 * the hint there, hidden, so that a later tap can play it from the same place. The hint's
 * rectangle is looked up through one helper that yields null when the text is missing.
 */
#include "framework/popups/progression_button/Lock.h"

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/extensions/FindingChildExtension.h"
#include "framework/extensions/HintAnimationExtension.h"
#include "framework/extensions/StringExtension.h"

ENGINE_REGISTER_TYPE(Engine::Component, Quillon::Popups::ProgressionButton::Lock);

namespace Quillon::Popups::ProgressionButton {

void Lock::OnValidate() {
    m_Hint = gameObject().GetComponentInChildren<Engine::Text>(true);
    m_MovingPoint =
        Extensions::FindingChildExtension::FindDeepChild<Engine::RectTransform>(transform(), "MovingPoint");
}

void Lock::Awake() {
    if (Engine::RectTransform* rect = m_HintRect()) m_StartPosition = rect->AnchoredPosition();
}

void Lock::OnEnable() {
    if (Engine::RectTransform* rect = m_HintRect()) rect->SetAnchoredPosition(m_StartPosition);
    if (m_Hint) m_Hint->gameObject().SetActive(false);
}

void Lock::OnDisable() {
    m_AnimationTween.Kill();
    if (Engine::RectTransform* rect = m_HintRect()) Engine::Tweens::Kill(&rect->transform());
}

void Lock::Show(int openLevel) {
    gameObject().SetActive(true);
    // With openLevel 5 the hint reads "Level 5 needed!".
    if (m_Hint) m_Hint->text = Extensions::StringExtension::Formatted("Level {0} needed!", openLevel);
}

void Lock::Hide() {
    gameObject().SetActive(false);
}

void Lock::PlayHintAnimation() {
    Engine::RectTransform* rect = m_HintRect();
    // A non-null rect implies that m_Hint is set, so it is dereferenced here without its own
    // check.
    if (!rect || m_Hint->gameObject().ActiveInHierarchy()) return;
    // Without a moving point the end equals the start, so the hint does not slide.
    const glm::vec2 end = m_MovingPoint ? m_MovingPoint->AnchoredPosition() : m_StartPosition;
    m_AnimationTween = Extensions::HintAnimationExtension::Play(*m_Hint, m_StartPosition, end, 1.0f);
}

Engine::RectTransform* Lock::m_HintRect() const {
    return m_Hint ? m_Hint->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
}

}  // namespace Quillon::Popups::ProgressionButton
