/*
 * Drives the look and input of a popup's continue and x2 buttons. OnValidate finds the children,
 * Init supplies the look and BindButtons the actions. After that, UpdateButtonState shows whether
 * an ad is available, while SetInteractable switches input and starts the pulse. Both share one
 * tween, which resetTween stops.
 */
#include "framework/popups/RewardButtonView.h"

#include <glm/vec3.hpp>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/extensions/ButtonExtension.h"
#include "framework/extensions/FindingChildExtension.h"
#include "framework/services/static_data/RewardButtonDataConfig.h"

ENGINE_REGISTER_TYPE(Engine::Component, Quillon::Popups::RewardButtonView);

namespace Quillon::Popups {

using Extensions::FindingChildExtension;

// The pulse loops endlessly and would otherwise go on scaling the button after this view is gone.
RewardButtonView::~RewardButtonView() {
    m_PunchTween.Kill();
}

void RewardButtonView::OnValidate() {
    m_ButtonContinue = FindingChildExtension::FindDeepChild<Engine::Button>(transform(), "Button_Continue");
    m_ButtonMultiplyEarnings = FindingChildExtension::FindDeepChild<Engine::Button>(transform(), "Button_x2");
    // The ad displays are searched for below the x2 button, and the label below the continue
    // button, so a child with a common name such as "Text" elsewhere in the popup isn't picked up.
    Engine::Transform* x2 = m_ButtonMultiplyEarnings ? &m_ButtonMultiplyEarnings->transform() : nullptr;
    Engine::Transform* continueButton = m_ButtonContinue ? &m_ButtonContinue->transform() : nullptr;
    m_AvailableAdDisplay = FindingChildExtension::FindDeepChild<Engine::GameObject>(x2, "AvailableAdDisplay");
    m_UnavailableAdDisplay =
        FindingChildExtension::FindDeepChild<Engine::GameObject>(x2, "UnavailableAdDisplay");
    m_NoThanksDisplay = FindingChildExtension::FindDeepChild<Engine::Text>(continueButton, "Text");
}

RewardButtonView& RewardButtonView::Init(const Services::StaticData::RewardButtonDataConfig* data) {
    m_Data = data;
    return *this;
}

void RewardButtonView::BindButtons(std::function<void()> defaultAction,
                                   std::function<void()> multiplyAction) {
    Extensions::ButtonExtension::Set(m_ButtonContinue, std::move(defaultAction));
    Extensions::ButtonExtension::Set(m_ButtonMultiplyEarnings, std::move(multiplyAction));
}

void RewardButtonView::UpdateButtonState(bool value) {
    // Losing the ad stops the pulse. Gaining one doesn't start it; that takes a call to
    // SetInteractable.
    if (!value) resetTween();
    if (m_AvailableAdDisplay) m_AvailableAdDisplay->SetActive(value);
    if (m_UnavailableAdDisplay) m_UnavailableAdDisplay->SetActive(!value);
    // Checked after the displays are switched, so availability still shows when the look is
    // missing; only texts, size and sprite stay unchanged.
    if (!m_Data) {
        Engine::Log::Error("RewardButtonView on '" + gameObject().Name() + "' has no button look!");
        return;
    }
    if (m_NoThanksDisplay) {
        // With value false, the continue text and size are Active and the x2 sprite is Passive,
        // which draws the eye to the button that works without an ad.
        m_NoThanksDisplay->text = value ? m_Data->NoThanksText().Passive() : m_Data->NoThanksText().Active();
        m_NoThanksDisplay->fontSize =
            value ? m_Data->NoThanksTextSize().Passive() : m_Data->NoThanksTextSize().Active();
    }
    if (m_ButtonMultiplyEarnings)
        if (auto* image = m_ButtonMultiplyEarnings->gameObject().GetComponent<Engine::Image>())
            image->sprite = value ? m_Data->ButtonX2Sprite().Active() : m_Data->ButtonX2Sprite().Passive();
}

// Input is set on both buttons alike, whatever UpdateButtonState last showed. The caller decides
// through punchMultiplyButton whether the x2 button should pulse.
void RewardButtonView::SetInteractable(bool value, bool punchMultiplyButton) {
    if (m_ButtonContinue) m_ButtonContinue->interactable = value;
    if (m_ButtonMultiplyEarnings) m_ButtonMultiplyEarnings->interactable = value;
    // Runs on every call, so a repeated call replaces the running pulse instead of adding a second
    // one, and the new pulse starts from scale 1.
    resetTween();
    if (value && punchMultiplyButton && m_ButtonMultiplyEarnings)
        m_PunchTween = Engine::Tweens::PunchScale(m_ButtonMultiplyEarnings->transform(), glm::vec3(0.025f),
                                                  1.0f, 1, 1.0f)
                           .SetLoops(-1);
}

void RewardButtonView::resetTween() {
    m_PunchTween.Kill();
    // Stopping the tween mid-pulse leaves whatever scale it had reached, for example 1.02, so the
    // scale is put back by hand.
    if (m_ButtonMultiplyEarnings) m_ButtonMultiplyEarnings->transform().SetLocalScale(glm::vec3(1.0f));
}

}  // namespace Quillon::Popups
