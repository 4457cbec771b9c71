/*
 * Keeps the amount of one resource, draws it, saves it and decides whether it can be spent. Once
 * constructed, the wallet alters its amount through change, which raises OnValueChanged, and its
 * own listener updateAmount then saves and redraws. The saved figure is the amount plus m_Banked,
 * which holds gains already saved but not yet shown. Animated gains go out through the sender,
 * whose icons call Add share by share as they land.
 */
#include "framework/services/collectables/CollectableWallet.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/extensions/IntExtension.h"
#include "framework/extensions/NumberFormatter.h"
#include "framework/services/collectables/CollectableSender.h"
#include "framework/services/collectables/ICollectableAnimationData.h"
#include "framework/services/collectables/ICollectableInitialDataProvider.h"
#include "framework/services/collectables/ICollectableWalletComponentProvider.h"
#include "framework/services/collectables/WalletRules.h"
#include "framework/services/saving/ICollectableSaver.h"

namespace Quillon::Services::Collectables {

namespace {
using Extensions::IntExtension;

glm::vec3 anchoredPositionOf(const Engine::RectTransform* rect) {
    if (!rect) return glm::vec3(0.0f);
    const glm::vec2 position = rect->AnchoredPosition();
    return {position.x, position.y, 0.0f};
}
}  // namespace

CollectableWallet::CollectableWallet(ICollectableWalletComponentProvider& collectableWalletComponents,
                                     const ICollectableInitialDataProvider& collectableInitialData)
    : _collectableSaver(collectableInitialData.CollectableSaver()),
      _componentProvider(collectableWalletComponents),
      _animator(anchoredPositionOf(collectableWalletComponents.AmountRect()),
                collectableInitialData.AnimationData().WalletAnimationData(),
                collectableWalletComponents.AmountRect()) {
    if (CollectableSender* sender = _componentProvider.CollectableSender())
        sender->Initialize(this, collectableInitialData.AnimationData().SendingAnimationData());
    m_Amount = _collectableSaver.GetCollectable(CollectableType());
    OnValueChanged.Invoke(m_Amount);
    updateDisplay(m_Amount);
    // Subscribed after the first event, so loading the amount does not write it back to the saver.
    // That is why the display is drawn directly above.
    OnValueChanged.Add(*this, &CollectableWallet::updateAmount);
}

eResource CollectableWallet::CollectableType() const {
    return _componentProvider.CollectableType();
}

void CollectableWallet::SetActive(bool value) {
    _componentProvider.Visual().SetActive(value);
}

void CollectableWallet::Set(int amount) {
    // The bank is emptied first because change saves the amount plus the bank; the saved figure is
    // then exactly the amount set.
    m_Banked = 0;
    change(amount);
}

// Saves a gain ahead of its icons without changing the visible amount or raising the event. At
// 100, Bank(20) saves 120; a later Add(5) shows 105, leaves 15 banked and still saves 120.
void CollectableWallet::Bank(int amount) {
    if (amount <= 0) return;
    m_Banked = IntExtension::ClampedSum(m_Banked, amount);
    _collectableSaver.SetCollectable(CollectableType(), IntExtension::ClampedSum(m_Amount, m_Banked));
}

void CollectableWallet::Add(int amount, bool isNeededAnimation) {
    if (isNeededAnimation) _animator.PlayAmountAnimation();
    // The bank shrinks before change saves, or the same gain would be counted twice. A gain larger
    // than the bank just empties it.
    if (amount > 0) m_Banked -= std::min(amount, m_Banked);
    // A gain adds exactly, debt or not; a loss stops at 0 and never deepens a debt.
    const int sum = IntExtension::ClampedSum(m_Amount, amount);
    // At 30, a loss of 50 ends at 0. At -10, a loss of 5 stays at -10, while a gain of 4 gives -6.
    const int next = amount >= 0 ? sum : std::max(std::min(m_Amount, 0), sum);
    change(next);
}

void CollectableWallet::AddWithAnimation(int amount, Engine::RectTransform* start,
                                         std::function<void()> onEnd, Engine::Sprite* icon) {
    CollectableSender* sender = _componentProvider.CollectableSender();
    if (!sender) return TakeGainWithoutSender(*this, amount, onEnd);
    sender->UpdateIcon(icon);
    if (amount > 0) {
        // The amount does not change here; it rises with each share delivered. A gain meant to be
        // saved before it lands has to be banked separately.
        sender->Send(start, amount, _componentProvider.TargetTransform(), std::move(onEnd));
    } else if (onEnd) {
        onEnd();
    }
}

bool CollectableWallet::TryToRemove(int amount) {
    // Computed in 64 bits so the subtraction cannot overflow. With 30 held, spending 30 succeeds
    // and leaves 0, while spending 31 shakes the display and changes nothing.
    const std::int64_t rest = std::int64_t{m_Amount} - amount;
    if (rest < 0) {
        _animator.Shake();
        return false;
    }
    _animator.PlayAmountAnimation();
    change(IntExtension::ClampedSum(rest, 0));
    if (CollectableSender* sender = _componentProvider.CollectableSender())
        sender->Burst(_componentProvider.TargetTransform(), amount, nullptr);
    else
        LogMissingSender();
    return true;
}

// Unlike TryToRemove this does not check the balance, so removing 25 from 10 leaves a debt of -15.
// The continuation waits for the burst, or runs at once when there is no sender.
void CollectableWallet::Remove(int amount, std::function<void()> onCompleted, Engine::Sprite*) {
    change(IntExtension::ClampedSum(m_Amount, -std::int64_t{amount}));
    if (CollectableSender* sender = _componentProvider.CollectableSender()) {
        sender->Burst(_componentProvider.TargetTransform(), amount, std::move(onCompleted));
    } else {
        LogMissingSender();
        if (onCompleted) onCompleted();
    }
}

// After this a change still raises the event, but this wallet no longer saves or redraws it.
void CollectableWallet::Reset() {
    OnValueChanged.Remove(*this, &CollectableWallet::updateAmount);
}

void CollectableWallet::change(int amount) {
    // Stored before the event, so a listener that reads the wallet sees the new amount.
    m_Amount = amount;
    TraceWalletAmount(CollectableType(), amount);
    OnValueChanged.Invoke(amount);
}

void CollectableWallet::updateAmount(int amount) {
    // The save includes the bank but the display does not, so the shown number can trail the saved
    // one while icons fly.
    _collectableSaver.SetCollectable(CollectableType(), IntExtension::ClampedSum(amount, m_Banked));
    updateDisplay(amount);
}

void CollectableWallet::updateDisplay(int amount) {
    if (Engine::Text* text = _componentProvider.AmountDisplay())
        text->text = Extensions::NumberFormatter::GetFormatedNumber(amount);
}

}  // namespace Quillon::Services::Collectables
