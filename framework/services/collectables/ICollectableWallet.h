#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "framework/services/collectables/IWalletAddable.h"
#include "framework/services/collectables/eResource.h"
#include "framework/services/resettables/IResettable.h"

namespace Engine {
class RectTransform;
class Sprite;
}  // namespace Engine

namespace Quillon::Services::Collectables {

// One resource's wallet with its HUD element. OnValueChanged is raised with the new amount after a
// change. AddWithAnimation flies icons from `start` into the wallet, adding the amount in shares as they
// arrive, and calls `onEnd` once when the last has landed (at once for an amount of 0 or less).
class ICollectableWallet : public virtual IWalletAddable, public virtual Resettables::IResettable {
  public:
    Engine::Event<int> OnValueChanged;

    virtual int Amount() const = 0;
    virtual eResource CollectableType() const = 0;
    // Shows or hides the wallet's HUD element.
    virtual void SetActive(bool value) = 0;
    virtual void Set(int amount) = 0;
    virtual void AddWithAnimation(int amount, Engine::RectTransform* start, std::function<void()> onEnd,
                                  Engine::Sprite* icon) = 0;
    // Pays when affordable; answers whether it paid.
    virtual bool TryToRemove(int amount) = 0;
    // Pays unconditionally.
    virtual void Remove(int amount, std::function<void()> onCompleted, Engine::Sprite* icon) = 0;
    // Saves `amount` more at once while the wallet still shows what it holds: the gains that follow (an
    // animation paying the same amount out) draw the banked amount down instead of adding to what is saved.
    // Nothing for 0 or less.
    virtual void Bank(int amount) = 0;
};

}  // namespace Quillon::Services::Collectables
