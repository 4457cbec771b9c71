/*
 * Keeps an occasion's happiness in the tracker and mirrors it on the meter. Each change runs the
 * same way: the tracker applies its limits and hands back a normalised value, that value moves the
 * slider, and the slider's value then picks the handle's icon. Remove goes through Add, so losses
 * and gains share one path. UpdateData must come first, because it creates the tracker that the
 * changing methods need.
 */
#include "game/user_interface/HappinessWallet.h"

#include <cstdint>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "framework/extensions/IntExtension.h"
#include "framework/services/collectables/CollectableSender.h"
#include "framework/services/collectables/ICollectableAnimationData.h"
#include "framework/services/collectables/ICollectableInitialDataProvider.h"
#include "framework/services/collectables/WalletRules.h"
#include "game/occasions/HappinessConfiguration.h"
#include "game/user_interface/HappinessComponent.h"
#include "game/user_interface/HappinessRatioVisualConfig.h"

namespace Gameplay::UserInterface {

using Quillon::Services::Collectables::eResource;

namespace {
constexpr float kSliderTime = 0.5f;
}

// _emojiAnimator is declared before _component and is therefore built first, so it has to take the
// reaction icon from the parameter; the _component member is not yet bound at that point.
HappinessWallet::HappinessWallet(
    HappinessComponent& component, const HappinessRatioVisualConfig* happinessRatioVisualConfig,
    const Quillon::Services::Collectables::ICollectableInitialDataProvider& collectableInitialData)
    : _emojiAnimator(component.ReactionIcon()),
      _component(component),
      _happinessRatioVisualConfig(happinessRatioVisualConfig) {
    if (Quillon::Services::Collectables::CollectableSender* sender = _component.CollectableSender())
        sender->Initialize(this, collectableInitialData.AnimationData().SendingAnimationData());
}

int HappinessWallet::Amount() const {
    return _tracker ? _tracker->CurrentHappiness() : 0;
}

eResource HappinessWallet::CollectableType() const {
    return eResource::Happiness;
}

void HappinessWallet::SetActive(bool value) {
    _component.Visual().SetActive(value);
}

// The event carries the amount read back from the tracker, not the argument: with a ceiling of 10,
// Set(15) reports 10 and puts the slider at 1.0.
void HappinessWallet::Set(int amount) {
    if (!_tracker) return;
    float normalized = 0.0f;
    _tracker->SetHappiness(amount, normalized);
    UpdateSlider(normalized, false);
    traceAmount();
    OnValueChanged.Invoke(_tracker->CurrentHappiness());
}

void HappinessWallet::AddWithAnimation(int amount, Engine::RectTransform* start, std::function<void()> onEnd,
                                       Engine::Sprite* icon) {
    if (Quillon::Services::Collectables::CollectableSender* sender = _component.CollectableSender()) {
        sender->UpdateIcon(icon);
        sender->Send(start, amount, _component.TargetTransform(), std::move(onEnd));
        return;
    }
    // onEnd is still intact here, since it is moved from only on the branch that returns.
    Quillon::Services::Collectables::TakeGainWithoutSender(*this, amount, onEnd);
}

// False means that nothing has changed. With happiness at 5, removing 7 is refused and the slider
// stays put, while removing 5 succeeds and leaves 0, which the slider shows as 0.2.
bool HappinessWallet::TryToRemove(int amount) {
    if (!_tracker) return false;
    float normalized = 0.0f;
    if (!_tracker->TryRemove(amount, normalized)) return false;
    UpdateSlider(normalized, false);
    traceAmount();
    return true;
}

void HappinessWallet::Remove(int amount, std::function<void()> onCompleted, Engine::Sprite* icon) {
    // The negation is done in 64 bits because the smallest int has no positive int counterpart; an
    // ordinary Remove(3) reaches Add as -3. Before the first UpdateData Add does nothing, yet the
    // emoji and onCompleted still follow.
    Add(Quillon::Extensions::IntExtension::ClampedSum(0, -std::int64_t{amount}), false);
    _emojiAnimator.Show(icon);
    if (onCompleted) onCompleted();
}

void HappinessWallet::Add(int amount, bool) {
    if (!_tracker) return;
    float normalized = 0.0f;
    _tracker->AdjustHappiness(amount, normalized);
    // The tracker already holds the new amount when the tween starts, so listeners of the event
    // below may see a Ratio that still belongs to the old one.
    UpdateSlider(normalized, true);
    traceAmount();
    OnValueChanged.Invoke(_tracker->CurrentHappiness());
}

void HappinessWallet::Reset() {
    _component.Visual().SetActive(false);
}

float HappinessWallet::Ratio() const {
    Engine::Slider* slider = _component.Slider();
    // The 0.0 for a meter without a slider lies below the tracker's lowest normalised value, 0.2.
    return slider ? slider->Value() : 0.0f;
}

void HappinessWallet::UpdateData(Engine::Sprite* icon,
                                 const Occasions::HappinessConfiguration& configuration) {
    // Replacing the tracker drops the previous level's happiness and ceiling together. It has to
    // happen before the normalised value is read below.
    _tracker.emplace(configuration.InitialHappinessLevel, configuration.MaxHappinessLevel);
    if (Engine::Image* customerIcon = _component.CustomerIcon()) customerIcon->sprite = icon;
    UpdateSlider(_tracker->GetNormilizedHappineess(), false);
    traceAmount();
}

void HappinessWallet::traceAmount() const {
    Quillon::Services::Collectables::TraceWalletAmount(eResource::Happiness, Amount());
}

void HappinessWallet::UpdateSlider(float value, bool needAnimation) {
    Engine::Slider* slider = _component.Slider();
    if (!slider) return;
    if (needAnimation) {
        // A second change within 0.5 s would otherwise leave two tweens driving one slider.
        Engine::Tweens::Kill(slider);
        // The icon waits for the end of the tween because UpdateIcon reads the slider; picked now,
        // it would match the old value. The callback holds `this`, so the wallet has to outlive
        // the tween.
        Engine::Tweens::Value(*slider, value, kSliderTime).OnComplete([this] { UpdateIcon(); });
    } else {
        slider->SetValue(value);
        UpdateIcon();
    }
}

void HappinessWallet::UpdateIcon() {
    Engine::Slider* slider = _component.Slider();
    Engine::Image* handle = _component.HandleIcon();
    if (!slider || !handle || !_happinessRatioVisualConfig) return;
    handle->sprite = _happinessRatioVisualConfig->GetIcon(slider->Value());
}

}  // namespace Gameplay::UserInterface
