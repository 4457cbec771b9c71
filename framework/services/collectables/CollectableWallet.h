#pragma once

#include <functional>

#include "framework/services/collectables/CollectableWalletAnimator.h"
#include "framework/services/collectables/ICollectableWallet.h"

namespace Quillon::Services::Savings {
class ICollectableSaver;
}

namespace Quillon::Services::Collectables {

class ICollectableInitialDataProvider;
class ICollectableWalletComponentProvider;

// An integer wallet on a HUD element (the budget, the earnings). Every change is persisted at once under
// the resource's name and shown in the short number format, until Reset; every icon's share is a change
// of its own. The amount may go negative through Set and Remove. Add never takes a balance of 0 or more
// below 0, and leaves a negative balance no lower than it was; a gain always adds exactly, so a debt is
// paid off by what comes in, however many icons carry it. A banked amount is saved before it is shown
// (a level's reward, saved with the level at its completion); the gains that show it draw it down, so the
// saved amount never falls back below it; Set forgets it.
class CollectableWallet final : public ICollectableWallet {
  public:
    CollectableWallet(ICollectableWalletComponentProvider& collectableWalletComponents,
                      const ICollectableInitialDataProvider& collectableInitialData);

    int Amount() const override { return m_Amount; }
    eResource CollectableType() const override;
    void SetActive(bool value) override;
    // Any amount, negative included.
    void Set(int amount) override;
    // Icons fly from `start` and add their shares as they land, without a punch; `onEnd` runs once after
    // the last has ended. An amount of 0 or less adds nothing and runs `onEnd` at once. Without a sender
    // on the element the amount is added at once and `onEnd` runs at once.
    void AddWithAnimation(int amount, Engine::RectTransform* start, std::function<void()> onEnd,
                          Engine::Sprite* icon) override;
    // Pays when the amount covers the price (punch and a burst of icons); otherwise only shakes.
    bool TryToRemove(int amount) override;
    // Pays even into debt; `onCompleted` runs once after the burst's last icon has ended.
    void Remove(int amount, std::function<void()> onCompleted, Engine::Sprite* icon) override;
    void Add(int amount, bool isNeededAnimation) override;
    // The saved amount runs ahead of the shown one by what is banked, until gains have shown it all.
    void Bank(int amount) override;
    // Stops persisting and redrawing.
    void Reset() override;

  private:
    void change(int amount);
    void updateAmount(int amount);
    void updateDisplay(int amount);

    Savings::ICollectableSaver& _collectableSaver;
    ICollectableWalletComponentProvider& _componentProvider;
    CollectableWalletAnimator _animator;
    int m_Amount = 0;
    int m_Banked = 0;  // saved already, not yet shown
};

}  // namespace Quillon::Services::Collectables
