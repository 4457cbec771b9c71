#pragma once

#include <functional>
#include <optional>

#include "framework/services/collectables/ICollectableWallet.h"
#include "game/user_interface/EmojiAnimator.h"
#include "game/user_interface/HappinessTracker.h"

namespace Quillon::Services::Collectables {
class ICollectableInitialDataProvider;
}
namespace Gameplay::Occasions {
class HappinessConfiguration;
}

namespace Gameplay::UserInterface {

class HappinessComponent;
class HappinessRatioVisualConfig;

// The guests' happiness as a wallet: the collectable service files it under Happiness, so gains fly into
// it like into any wallet. It lives for the whole run; every level load starts it afresh (UpdateData).
// Amount changes at once; the meter's slider and its handle's mood icon follow, tweened over 0.5 s for a
// gain or a loss, so Ratio trails Amount while the slider moves. A loss is shown with the reaction emoji.
// Before the first UpdateData the wallet holds nothing and changes nothing. Each change, and each fresh
// start, leaves a `wallet` trace line.
class HappinessWallet final : public Quillon::Services::Collectables::ICollectableWallet {
  public:
    HappinessWallet(
        HappinessComponent& component, const HappinessRatioVisualConfig* happinessRatioVisualConfig,
        const Quillon::Services::Collectables::ICollectableInitialDataProvider& collectableInitialData);

    int Amount() const override;
    Quillon::Services::Collectables::eResource CollectableType() const override;
    void SetActive(bool value) override;
    // Happiness becomes `amount` within [0, ceiling]; the slider jumps.
    void Set(int amount) override;
    // Icons fly from `start` into the meter and add their shares as they land; `onEnd` runs after the
    // last. Without a sender on the meter the amount is added at once and `onEnd` runs at once.
    void AddWithAnimation(int amount, Engine::RectTransform* start, std::function<void()> onEnd,
                          Engine::Sprite* icon) override;
    // Takes `amount` only when that leaves 0 or more; the slider jumps. Shows no emoji.
    bool TryToRemove(int amount) override;
    // Takes `amount` at once, tweens the slider, shows `icon` as the reaction emoji (even for 0) and then
    // runs `onCompleted`.
    void Remove(int amount, std::function<void()> onCompleted, Engine::Sprite* icon) override;
    // Adds `amount` up to the ceiling; a gain always leaves happiness at 1 or more. The slider is tweened
    // whatever `isNeededAnimation` says.
    void Add(int amount, bool isNeededAnimation) override;
    // Happiness is not saved: banking adds at once.
    void Bank(int amount) override { Add(amount, false); }
    // Hides the meter.
    void Reset() override;

    // The slider's current value.
    float Ratio() const;
    // A fresh start for a level: its happiness configuration and its occasion type's icon.
    void UpdateData(Engine::Sprite* icon, const Occasions::HappinessConfiguration& configuration);

  private:
    void UpdateSlider(float value, bool needAnimation);
    void UpdateIcon();
    // A `wallet` trace line with the happiness now.
    void traceAmount() const;

    EmojiAnimator _emojiAnimator;
    HappinessComponent& _component;
    const HappinessRatioVisualConfig* _happinessRatioVisualConfig;
    std::optional<HappinessTracker> _tracker;
};

}  // namespace Gameplay::UserInterface
