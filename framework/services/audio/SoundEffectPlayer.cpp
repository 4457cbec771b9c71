/*
 * Plays clips as one-shots on the sound source. A request is dropped silently when the switch is
 * off or when either the clip or the source is null.
 */
#include "framework/services/audio/SoundEffectPlayer.h"

#include "engine/audio/AudioSource.h"

namespace Quillon::Services::Audio {

SoundEffectPlayer::SoundEffectPlayer(Engine::AudioSource* audioSource,
                                     Savings::PersistentAudioData& audioData,
                                     StaticData::AudioDataConfig* sounds)
    : AudioSourcePlayer(audioSource, audioData), m_Sounds(sounds) {
    listen();
}

void SoundEffectPlayer::TryPlay(Engine::AudioClip* audioClip) {
    if (m_IsOn && audioClip && m_AudioSource) m_AudioSource->PlayOneShot(audioClip);
}

}  // namespace Quillon::Services::Audio
