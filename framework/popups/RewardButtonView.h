#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine
namespace Quillon::Services::StaticData {
class RewardButtonDataConfig;
}

namespace Quillon::Popups {

// A popup's pair of buttons: continue, and x2 (watch a rewarded ad to multiply the earnings). The x2
// button shows whether an ad is available; the look pairs are read in opposite senses: with an ad
// available the continue text takes its Passive look and the x2 sprite its Active look. Children are
// found by name when the view is validated: "Button_Continue" with its "Text", "Button_x2" with
// "AvailableAdDisplay" and "UnavailableAdDisplay".
class RewardButtonView final : public Engine::Component {
  public:
    ~RewardButtonView() override;

    // Keeps the look and returns the view, so calls chain.
    RewardButtonView& Init(const Services::StaticData::RewardButtonDataConfig* data);
    // A missing action adds no listener.
    void BindButtons(std::function<void()> defaultAction, std::function<void()> multiplyAction);
    // value: a rewarded ad is available.
    void UpdateButtonState(bool value);
    // Both buttons' input; with both true the x2 button pulses without end.
    void SetInteractable(bool value, bool punchMultiplyButton);

    void OnValidate() override;

  private:
    // Stops the pulse without completing it and puts the x2 button back at scale 1.
    void resetTween();

    Engine::Button* m_ButtonContinue = nullptr;
    Engine::Button* m_ButtonMultiplyEarnings = nullptr;
    Engine::GameObject* m_AvailableAdDisplay = nullptr;
    Engine::GameObject* m_UnavailableAdDisplay = nullptr;
    Engine::Text* m_NoThanksDisplay = nullptr;
    Engine::Tween m_PunchTween;
    const Services::StaticData::RewardButtonDataConfig* m_Data = nullptr;
};

}  // namespace Quillon::Popups
