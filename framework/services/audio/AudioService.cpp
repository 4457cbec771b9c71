/*
 * Splits one provider and one options keeper between the two players and forwards Reset to all
 * three parts. Members initialise in declaration order, so the effect player exists before the
 * cues that keep a reference to it.
 */
#include "framework/services/audio/AudioService.h"

#include "framework/services/audio/IAudioSourceProvider.h"
#include "framework/services/saving/AudioOptionsKeeper.h"

namespace Quillon::Services::Audio {

AudioService::AudioService(IAudioSourceProvider* audioSourceProvider,
                           Savings::AudioOptionsKeeper& audioOptionsKeeper,
                           StaticData::AudioDataConfig* audioDataConfig)
    : m_SoundEffectPlayer(audioSourceProvider ? audioSourceProvider->SoundSource() : nullptr,
                          audioOptionsKeeper.Sound(), audioDataConfig),
      m_MusicPlayer(audioSourceProvider ? audioSourceProvider->MusicSource() : nullptr,
                    audioOptionsKeeper.Music()),
      m_SoundCues(m_SoundEffectPlayer, audioDataConfig) {}

void AudioService::Reset() {
    m_SoundEffectPlayer.Reset();
    // This only drops the switch listener; music that is already playing carries on.
    m_MusicPlayer.Reset();
    m_SoundCues.Reset();
}

}  // namespace Quillon::Services::Audio
