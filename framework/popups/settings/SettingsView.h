#pragma once

#include "engine/tween/Sequence.h"
#include "framework/popups/View.h"
#include "framework/popups/settings/ISettingsView.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Quillon::Popups::Settings {

class AudioSettingsButton;

// The settings popup's view: the panel "Popup" that scales, the "ButtonBlock" that is on only while the
// popup is fully open, and the three switches "Vibration", "Sound" and "Music". In place of the fade it
// opens in two steps, to (1, 0.23, 1) in 0.1 s and then to full height in 0.25 s, raising OnOpen at the
// end; a faded close runs the reverse (height to 0.1 in 0.25 s, then to nothing in 0.1 s) and raises
// OnClose before the object goes off; an instant close does that at once. Opening is ignored while the
// view is active, closing while it is not. Any close stops the opening or closing chain still running,
// so a quick close and reopen never finishes a stale chain.
class SettingsView final : public View, public ISettingsView {
  public:
    ~SettingsView() override;

    AudioSettingsButton* VibrationButton() const { return m_VibrationButton; }
    AudioSettingsButton* SoundButton() const { return m_SoundButton; }
    AudioSettingsButton* MusicButton() const { return m_MusicButton; }

    void SetRefs() override;
    void Open() override;
    void Close(bool closeInstantly) override;

  protected:
    void OnEndOpeningAnimation() override;

  private:
    void onEndClosingAnimation();
    void stopAnimation();

    Engine::RectTransform* m_Popup = nullptr;
    Engine::GameObject* m_ButtonBlock = nullptr;
    AudioSettingsButton* m_VibrationButton = nullptr;
    AudioSettingsButton* m_SoundButton = nullptr;
    AudioSettingsButton* m_MusicButton = nullptr;
    Engine::Sequence m_Animation;
};

}  // namespace Quillon::Popups::Settings
