#pragma once

#include "framework/popups/View.h"
#include "framework/popups/settings/ISettingsView.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Quillon::Popups::Settings {

class AudioSettingsButton;

// The settings popup's view: the scaling panel "Popup", the "ButtonBlock" that is on only while the
// popup is fully open, and the three switches "Vibration", "Sound" and "Music".
class SettingsView final : public View, public ISettingsView {
  public:
    AudioSettingsButton* VibrationButton() const { return m_VibrationButton; }
    AudioSettingsButton* SoundButton() const { return m_SoundButton; }
    AudioSettingsButton* MusicButton() const { return m_MusicButton; }

    void SetRefs() override;

  private:
    Engine::RectTransform* m_Popup = nullptr;
    Engine::GameObject* m_ButtonBlock = nullptr;
    AudioSettingsButton* m_VibrationButton = nullptr;
    AudioSettingsButton* m_SoundButton = nullptr;
    AudioSettingsButton* m_MusicButton = nullptr;
};

}  // namespace Quillon::Popups::Settings
