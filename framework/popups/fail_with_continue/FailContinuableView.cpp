/*
 * Collects the popup's own children on top of the base view's wiring and ties the countdown to the
 * end of the fade-in. SetRefs must have run before the titles, timer or buttons can be used; each
 * of them may be missing.
 */
#include "framework/popups/fail_with_continue/FailContinuableView.h"

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/extensions/ActiveChildExtension.h"
#include "framework/extensions/FindingChildExtension.h"
#include "framework/popups/RewardButtonView.h"
#include "framework/popups/fail_with_continue/Timer.h"

ENGINE_REGISTER_TYPE(Engine::Component, Quillon::Popups::FailWithContinue::FailContinuableView);

namespace Quillon::Popups::FailWithContinue {

void FailContinuableView::SetRefs() {
    View::SetRefs();
    // Emptied first, so that validating again without a "Title" leaves no pointers from the
    // earlier run.
    m_LevelTitles.clear();
    if (auto* title =
            Extensions::FindingChildExtension::FindDeepChild<Engine::GameObject>(transform(), "Title"))
        m_LevelTitles = title->GetComponentsInChildren<Engine::Text>(true);
    m_Timer = Extensions::FindInActiveChildren<Popups::FailWithContinue::Timer>(gameObject());
    m_ButtonView = Extensions::FindInActiveChildren<RewardButtonView>(gameObject());
}

void FailContinuableView::UpdateDisplay(const std::string& text) {
    for (Engine::Text* title : m_LevelTitles)
        if (title) title->text = text;
}

void FailContinuableView::OnEndOpeningAnimation() {
    // The base turns input on first, so the player can already answer when the first second starts
    // to count.
    View::OnEndOpeningAnimation();
    if (m_Timer) m_Timer->StartTimer();
}

}  // namespace Quillon::Popups::FailWithContinue
