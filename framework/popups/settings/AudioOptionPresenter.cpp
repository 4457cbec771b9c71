/*
 * Links a button to a stored switch: the constructor prepares and binds the button, and each tap
 * flips the stored value and redraws the icon.
 */
#include "framework/popups/settings/AudioOptionPresenter.h"

#include "framework/popups/settings/AudioSettingsButton.h"
#include "framework/services/saving/PersistentAudioData.h"

namespace Quillon::Popups::Settings {

AudioOptionPresenter::AudioOptionPresenter(AudioSettingsButton& button,
                                           const Utilities::VisualData<glm::vec4>& settingColor,
                                           Services::Savings::PersistentAudioData& audioData)
    : m_Button(button), m_AudioData(audioData) {
    m_Button.Init(settingColor);
    // The callback captures this, so the presenter must live as long as the button can call it.
    m_Button.BindButton([this] { onClick(); });
    m_Button.UpdateVisual(m_AudioData.IsOn());
}

void AudioOptionPresenter::onClick() {
    const bool value = !m_AudioData.IsOn();
    m_AudioData.SetIsOn(value);
    m_Button.UpdateVisual(value);
}

}  // namespace Quillon::Popups::Settings
