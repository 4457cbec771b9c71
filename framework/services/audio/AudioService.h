#pragma once

#include "framework/services/audio/IAudioService.h"
#include "framework/services/audio/IAudioSourceProvider.h"
#include "framework/services/audio/MusicPlayer.h"
#include "framework/services/audio/SoundCues.h"
#include "framework/services/audio/SoundEffectPlayer.h"
#include "framework/services/resettables/IResettable.h"

namespace Quillon::Services::Savings {
class AudioOptionsKeeper;
}

namespace Quillon::Services::Audio {

// The audio service: the sound-effect player over the sound source and the "Sound" switch, then the
// music player over the music source and the "Music" switch, which starts the music source's clip at
// once when its switch is on, then the sound cues of play over the sound-effect player. Reset unsubscribes
// both players from their switches and stops the cues. A null provider (a scene without one) leaves both
// players without a source.
class AudioService final : public IAudioService, public Resettables::IResettable {
  public:
    AudioService(IAudioSourceProvider* audioSourceProvider, Savings::AudioOptionsKeeper& audioOptionsKeeper,
                 StaticData::AudioDataConfig* audioDataConfig);

    Audio::MusicPlayer& MusicPlayer() override { return m_MusicPlayer; }
    Audio::SoundEffectPlayer& SoundEffectPlayer() override { return m_SoundEffectPlayer; }

    void Reset() override;

  private:
    Audio::SoundEffectPlayer m_SoundEffectPlayer;
    Audio::MusicPlayer m_MusicPlayer;
    SoundCues m_SoundCues;
};

}  // namespace Quillon::Services::Audio
