/*
 * Keeps m_IsOn in step with a persisted switch, from listen until Reset.
 */
#include "framework/services/audio/AudioSourcePlayer.h"

#include "framework/services/saving/PersistentAudioData.h"

namespace Quillon::Services::Audio {

AudioSourcePlayer::AudioSourcePlayer(Engine::AudioSource* audioSource,
                                     Savings::PersistentAudioData& audioData)
    : m_AudioSource(audioSource), m_AudioData(audioData) {}

void AudioSourcePlayer::listen() {
    onValueChanged(m_AudioData.IsOn());
    // A pointer to a virtual method dispatches on the object, so a derived override hears the
    // changes although the base method is named.
    m_AudioData.onValueChanged.Add(*this, &AudioSourcePlayer::onValueChanged);
}

void AudioSourcePlayer::onValueChanged(bool value) {
    m_IsOn = value;
}

void AudioSourcePlayer::Reset() {
    // Names the same object and method as listen did.
    m_AudioData.onValueChanged.Remove(*this, &AudioSourcePlayer::onValueChanged);
}

}  // namespace Quillon::Services::Audio
