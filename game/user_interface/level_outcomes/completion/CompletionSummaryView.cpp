/*
 * Adds a picture to the welcome-style card; CompletionPopupPreview sets its sprite before each
 * opening.
 */
#include "game/user_interface/level_outcomes/completion/CompletionSummaryView.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "framework/extensions/FindingChildExtension.h"

ENGINE_REGISTER_TYPE(Engine::Component,
                     Gameplay::UserInterface::LevelOutcomes::Completion::CompletionSummaryView);

namespace Gameplay::UserInterface::LevelOutcomes::Completion {

void CompletionSummaryView::SetRefs() {
    // Keeps the inherited title, text and button lookups working; without this call the card would
    // have no title to fill.
    WelcomeView::SetRefs();
    m_PreviewIcon =
        Quillon::Extensions::FindingChildExtension::FindDeepChild<Engine::Image>(transform(), "PreviewIcon");
}

}  // namespace Gameplay::UserInterface::LevelOutcomes::Completion
