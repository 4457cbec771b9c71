/*
 * Looks up the parts of the happiness meter in its own object tree and keeps plain pointers to
 * them for the HUD code. Named parts go through findPart, while the slider and the sender are
 * found by type alone. A part that is not found is left null, so users of the getters must allow
 * for that.
 */
#include "game/user_interface/HappinessComponent.h"

#include <string>

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/extensions/FindingChildExtension.h"
#include "framework/services/collectables/CollectableSender.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::UserInterface::HappinessComponent);

namespace Gameplay::UserInterface {

namespace {
template <class T>
T* findPart(const Engine::Transform& parent, const std::string& name) {
    // Null both when no descendant has the name and when the one found lacks the wanted component.
    Engine::Transform* found = Quillon::Extensions::FindingChildExtension::FindDeepChild(parent, name);
    return found ? found->gameObject().GetComponent<T>() : nullptr;
}
}  // namespace

void HappinessComponent::Fields(Engine::FieldVisitor& f) {
    Engine::Bind(f, "CollectableType", _collectableType);
}

void HappinessComponent::OnValidate() {
    // These names must match the scene objects; renaming one there leaves its pointer null without
    // any message.
    _customerIcon = findPart<Engine::Image>(transform(), "Icon");
    _handleIcon = findPart<Engine::Image>(transform(), "Handle");
    _targetTransform = findPart<Engine::RectTransform>(transform(), "IconTarget");
    _reactionIcon = findPart<Engine::Image>(transform(), "ReactionIcon");
    _slider = gameObject().GetComponentInChildren<Engine::Slider>(true);
    _collectableSender =
        gameObject().GetComponentInChildren<Quillon::Services::Collectables::CollectableSender>(true);
}

}  // namespace Gameplay::UserInterface
