#pragma once

#include "engine/scene/Component.h"
#include "framework/services/collectables/eResource.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Slider;
}  // namespace Engine

namespace Quillon::Services::Collectables {
class CollectableSender;
}

namespace Gameplay::UserInterface {

// The HUD happiness meter: a slider whose handle wears a mood icon, the occasion type's icon beside it,
// the point where flying happiness icons land, the sender that flies them and the reaction emoji. Its
// parts are found when the scene is built: the descendants "Icon", "Handle", "IconTarget" and
// "ReactionIcon", and the first slider and the first sender among its descendants, inactive ones
// included. The whole meter is its own object.
class HappinessComponent final : public Engine::Component {
  public:
    Quillon::Services::Collectables::eResource CollectableType() const { return _collectableType; }
    Engine::Image* CustomerIcon() const { return _customerIcon; }
    Engine::Image* HandleIcon() const { return _handleIcon; }
    Engine::Slider* Slider() const { return _slider; }
    Engine::RectTransform* TargetTransform() const { return _targetTransform; }
    Quillon::Services::Collectables::CollectableSender* CollectableSender() const {
        return _collectableSender;
    }
    Engine::GameObject& Visual() const { return gameObject(); }
    Engine::Image* ReactionIcon() const { return _reactionIcon; }

    void Fields(Engine::FieldVisitor& f) override;
    void OnValidate() override;

  private:
    Quillon::Services::Collectables::eResource _collectableType =
        Quillon::Services::Collectables::eResource::Happiness;
    Engine::Image* _customerIcon = nullptr;
    Engine::Image* _handleIcon = nullptr;
    Engine::Slider* _slider = nullptr;
    Engine::RectTransform* _targetTransform = nullptr;
    Quillon::Services::Collectables::CollectableSender* _collectableSender = nullptr;
    Engine::Image* _reactionIcon = nullptr;
};

}  // namespace Gameplay::UserInterface
