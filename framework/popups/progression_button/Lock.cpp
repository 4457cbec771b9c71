#include "framework/popups/progression_button/Lock.h"

#include <glm/vec3.hpp>

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/extensions/FindingChildExtension.h"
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
    if (m_Hint) m_Hint->text = Extensions::StringExtension::Formatted("Level {0} needed!", openLevel);
}

void Lock::Hide() {
    gameObject().SetActive(false);
}

void Lock::PlayHintAnimation() {
    Engine::RectTransform* rect = m_HintRect();
    if (!rect || m_Hint->gameObject().ActiveInHierarchy()) return;
    rect->SetAnchoredPosition(m_StartPosition);
    rect->transform().SetLocalScale(glm::vec3(0.5f, 0.5f, 0.0f));
    m_Hint->gameObject().SetActive(true);

    Engine::Tweens::Scale(rect->transform(), glm::vec3(1.0f), 0.5f);
    const glm::vec2 end = m_MovingPoint ? m_MovingPoint->AnchoredPosition() : m_StartPosition;
    m_AnimationTween = Engine::Tweens::NewSequence();
    m_AnimationTween.Append(Engine::Tweens::AnchorPos(*rect, end, 1.0f))
        .AppendInterval(1.0f)
        .Append(Engine::Tweens::PunchScale(rect->transform(), glm::vec3(0.1f, 0.1f, 0.0f), 0.25f, 10, 1.0f))
        .OnComplete([this] { m_Hint->gameObject().SetActive(false); });
}

Engine::RectTransform* Lock::m_HintRect() const {
    return m_Hint ? m_Hint->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
}

}  // namespace Quillon::Popups::ProgressionButton
