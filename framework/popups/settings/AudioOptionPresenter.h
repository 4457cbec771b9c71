#pragma once

#include <glm/vec4.hpp>

#include "framework/utilities/VisualData.h"

namespace Quillon::Services::Savings {
class PersistentAudioData;
}

namespace Quillon::Popups::Settings {

class AudioSettingsButton;

// Ties one settings button to one persisted switch: the icon shows the stored value from the start, and
// a tap stores the opposite (the switch's listeners, the audio players, hear it) and shows it.
class AudioOptionPresenter {
  public:
    AudioOptionPresenter(AudioSettingsButton& button, const Utilities::VisualData<glm::vec4>& settingColor,
                         Services::Savings::PersistentAudioData& audioData);
    AudioOptionPresenter(const AudioOptionPresenter&) = delete;
    AudioOptionPresenter& operator=(const AudioOptionPresenter&) = delete;

  private:
    void onClick();

    AudioSettingsButton& m_Button;
    Services::Savings::PersistentAudioData& m_AudioData;
};

}  // namespace Quillon::Popups::Settings
