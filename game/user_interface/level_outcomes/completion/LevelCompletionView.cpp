/*
 * Finds the parts the completion presenter works with and passes on the end of the opening
 * animation. SetRefs must run before the accessors are of use, since until then they return null.
 * The description and the rating are matched by object name, so renaming either in the scene
 * breaks its link.
 */
#include "game/user_interface/level_outcomes/completion/LevelCompletionView.h"

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/extensions/FindingChildExtension.h"
#include "framework/services/collectables/CollectableSender.h"
#include "game/user_interface/level_outcomes/completion/RewardDisplay.h"

ENGINE_REGISTER_TYPE(Engine::Component,
                     Gameplay::UserInterface::LevelOutcomes::Completion::LevelCompletionView);

namespace Gameplay::UserInterface::LevelOutcomes::Completion {

void LevelCompletionView::SetRefs() {
    LevelOutcomeViewBase::SetRefs();
    m_RewardDisplay = gameObject().GetComponentInChildren<Completion::RewardDisplay>(true);
    m_Description =
        Quillon::Extensions::FindingChildExtension::FindDeepChild<Engine::Text>(transform(), "Description");
    // The rating is optional: looked up without a log line when the scene leaves it out.
    Engine::Transform* evaluation =
        Quillon::Extensions::FindingChildExtension::FindDeepChild(transform(), "Evaluation");
    // A missing object gives null, and the presenter then skips the rating.
    m_Evaluation = evaluation ? evaluation->gameObject().GetComponent<Engine::Text>() : nullptr;
    m_CollectableSender =
        gameObject().GetComponentInChildren<Quillon::Services::Collectables::CollectableSender>(true);
}

void LevelCompletionView::OnEndOpeningAnimation() {
    LevelOutcomeViewBase::OnEndOpeningAnimation();
    // The check is needed because calling an empty std::function throws.
    if (_onOpen) _onOpen();
}

}  // namespace Gameplay::UserInterface::LevelOutcomes::Completion
