#pragma once

#include "framework/services/collectables/eResource.h"

namespace Engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace Quillon::Services::Collectables {

class CollectableSender;

// The scene parts of one wallet's HUD element.
class ICollectableWalletComponentProvider {
  public:
    virtual ~ICollectableWalletComponentProvider() = default;

    virtual Engine::Text* AmountDisplay() const = 0;
    virtual Engine::RectTransform* AmountRect() const = 0;
    virtual Collectables::CollectableSender* CollectableSender() const = 0;
    virtual eResource CollectableType() const = 0;
    // Where flying icons land and bursts start.
    virtual Engine::RectTransform* TargetTransform() const = 0;
    // Shown and hidden as the whole element.
    virtual Engine::GameObject& Visual() const = 0;
};

}  // namespace Quillon::Services::Collectables
