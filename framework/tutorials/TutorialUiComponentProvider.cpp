/*
 * Stores the mask and the hand at validation; the mask is matched by object name, so renaming that
 * object in the scene breaks the link, while the hand is matched by component type.
 */
#include "framework/tutorials/TutorialUiComponentProvider.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/extensions/FindingChildExtension.h"
#include "framework/tutorials/TutorialHand.h"

namespace Quillon::Tutorials {

ENGINE_REGISTER_TYPE(Engine::Component, TutorialUiComponentProvider);

void TutorialUiComponentProvider::OnValidate() {
    setRefs();
}

void TutorialUiComponentProvider::setRefs() {
    m_Mask = Extensions::FindingChildExtension::FindDeepChild<Engine::RectTransform>(transform(), "Mask");
    m_Hand = gameObject().GetComponentInChildren<TutorialHand>(true);
}

}  // namespace Quillon::Tutorials
