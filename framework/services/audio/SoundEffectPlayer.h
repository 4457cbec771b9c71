#pragma once

#include "framework/services/audio/AudioSourcePlayer.h"

namespace Engine {
class AudioClip;
}
namespace Quillon::Services::StaticData {
class AudioDataConfig;
}

namespace Quillon::Services::Audio {

// Sound effects: while its switch is on, each clip it is given plays once over whatever already plays
// on the sound source. It keeps the audio configuration for the sounds it may one day pick.
class SoundEffectPlayer final : public AudioSourcePlayer {
  public:
    SoundEffectPlayer(Engine::AudioSource* audioSource, Savings::PersistentAudioData& audioData,
                      StaticData::AudioDataConfig* sounds);

    StaticData::AudioDataConfig* Sounds() const { return m_Sounds; }

    void TryPlay(Engine::AudioClip* audioClip);

  private:
    StaticData::AudioDataConfig* m_Sounds;
};

}  // namespace Quillon::Services::Audio
