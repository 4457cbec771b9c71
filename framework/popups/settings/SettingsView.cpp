/*
 * Opens and closes a popup by scaling its panel through tween chains. Whether the object is active
 * decides if a call is accepted, and one sequence member holds the chain in either direction, so
 * Close kills it before starting another. The end of each chain raises the matching event, and the
 * button block is switched on only after opening has finished.
 */
#include "framework/popups/settings/SettingsView.h"

#include <glm/vec3.hpp>

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/extensions/FindingChildExtension.h"
#include "framework/popups/settings/AudioSettingsButton.h"

ENGINE_REGISTER_TYPE(Engine::Component, Quillon::Popups::Settings::SettingsView);

namespace Quillon::Popups::Settings {

using Extensions::FindingChildExtension;

SettingsView::~SettingsView() {
    // The completion callbacks capture this, so a running chain must not outlive the view.
    m_Animation.Kill();
}

void SettingsView::SetRefs() {
    View::SetRefs();
    m_Popup = FindingChildExtension::FindDeepChild<Engine::RectTransform>(transform(), "Popup");
    m_ButtonBlock = FindingChildExtension::FindDeepChild<Engine::GameObject>(transform(), "ButtonBlock");
    m_VibrationButton = FindingChildExtension::FindDeepChild<AudioSettingsButton>(transform(), "Vibration");
    m_SoundButton = FindingChildExtension::FindDeepChild<AudioSettingsButton>(transform(), "Sound");
    m_MusicButton = FindingChildExtension::FindDeepChild<AudioSettingsButton>(transform(), "Music");
}

void SettingsView::Open() {
    if (gameObject().ActiveInHierarchy()) return;
    if (canvasGroup) {
        canvasGroup->alpha = 1.0f;
        canvasGroup->interactable = true;
    }
    if (m_ButtonBlock) m_ButtonBlock->SetActive(false);
    gameObject().SetActive(true);
    // With no panel there is nothing to scale, so the end step runs at once and OnOpen is still
    // raised.
    if (!m_Popup) return OnEndOpeningAnimation();
    Engine::Transform& panel = m_Popup->transform();
    panel.SetLocalScale(glm::vec3(0.0f));
    m_Animation = Engine::Tweens::NewSequence();
    m_Animation.Append(Engine::Tweens::Scale(panel, glm::vec3(1.0f, 0.23f, 1.0f), 0.1f))
        .Append(Engine::Tweens::ScaleY(panel, 1.0f, 0.25f))
        .OnComplete([this] { OnEndOpeningAnimation(); });
}

void SettingsView::OnEndOpeningAnimation() {
    OnOpen.Invoke();
    if (m_ButtonBlock) m_ButtonBlock->SetActive(true);
}

void SettingsView::Close(bool closeInstantly) {
    if (!gameObject().ActiveInHierarchy()) return;
    // The object stays active while the closing chain runs, so a second Close also gets here and
    // starts again from the panel's present scale, or ends at once if instant. Open is ignored
    // until that chain has finished.
    stopAnimation();
    if (closeInstantly || !m_Popup) {
        if (m_Popup) m_Popup->transform().SetLocalScale(glm::vec3(0.0f));
        OnClose.Invoke();
        gameObject().SetActive(false);
        return;
    }
    if (m_ButtonBlock) m_ButtonBlock->SetActive(false);
    Engine::Transform& panel = m_Popup->transform();
    m_Animation = Engine::Tweens::NewSequence();
    // From full size the panel goes to (1, 0.1, 1) and then to zero, 0.35 s in all.
    m_Animation.Append(Engine::Tweens::ScaleY(panel, 0.1f, 0.25f))
        .Append(Engine::Tweens::Scale(panel, glm::vec3(0.0f), 0.1f))
        .OnComplete([this] { onEndClosingAnimation(); });
}

void SettingsView::onEndClosingAnimation() {
    OnClose.Invoke();
    gameObject().SetActive(false);
}

void SettingsView::stopAnimation() {
    m_Animation.Kill();
}

}  // namespace Quillon::Popups::Settings
