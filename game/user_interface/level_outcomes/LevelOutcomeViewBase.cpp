/*
 * Runs the opening of a level outcome popup: switch on, hide the panel, play the preview, then
 * fade the panel in. Closing puts the preview away before the base view closes.
 */
#include "game/user_interface/level_outcomes/LevelOutcomeViewBase.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/extensions/FindingChildExtension.h"
#include "game/user_interface/level_outcomes/MoodInfoGroup.h"
#include "game/user_interface/level_outcomes/OutcomePopupPreview.h"

namespace Gameplay::UserInterface::LevelOutcomes {

using Quillon::Extensions::FindingChildExtension;

void LevelOutcomeViewBase::SetRefs() {
    View::SetRefs();
    m_Preview = gameObject().GetComponentInChildren<OutcomePopupPreview>(true);
    m_ContinueButton = FindingChildExtension::FindDeepChild<Engine::Button>(&transform(), "ContinueButton");
    m_MoodInfoGroup = gameObject().GetComponentInChildren<LevelOutcomes::MoodInfoGroup>(true);
    m_SavedBudgetGroup = FindingChildExtension::FindDeepChild<InfoGroup>(&transform(), "MoneyGroup");
}

void LevelOutcomeViewBase::Open() {
    // A popup already on screen ignores a second Open, so its preview does not restart. The object
    // must therefore be inactive beforehand for the sequence to run.
    if (gameObject().ActiveInHierarchy()) return;
    gameObject().SetActive(true);
    // This has to come before the preview's Show, which may run its continuation immediately, as
    // OutcomePopupTitle does; hiding afterwards would undo the fade-in.
    HideGroup();
    // Without a preview the panel fades in at once.
    if (m_Preview)
        m_Preview->Show([this] { ShowGroup(); });
    else
        ShowGroup();
}

void LevelOutcomeViewBase::Close(bool closeInstantly) {
    // The preview goes away at once even when the panel itself fades out.
    if (m_Preview) m_Preview->Hide();
    View::Close(closeInstantly);
}

}  // namespace Gameplay::UserInterface::LevelOutcomes
