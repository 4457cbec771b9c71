/*
 * Starts and stops the music source as the switch changes or a soundtrack is offered.
 */
#include "framework/services/audio/MusicPlayer.h"

#include "engine/audio/AudioSource.h"

namespace Quillon::Services::Audio {

MusicPlayer::MusicPlayer(Engine::AudioSource* audioSource, Savings::PersistentAudioData& audioData)
    : AudioSourcePlayer(audioSource, audioData) {
    listen();
}

void MusicPlayer::onValueChanged(bool value) {
    m_IsOn = value;
    if (m_IsOn)
        play();
    else
        Stop();
}

void MusicPlayer::play() {
    if (m_AudioSource && !m_AudioSource->IsPlaying() && m_AudioSource->Clip()) m_AudioSource->Play();
}

void MusicPlayer::TryPlay(Engine::AudioClip* soundtrack) {
    // While off, the soundtrack is dropped, not remembered: switching on later plays whatever clip
    // the source already had.
    if (!m_IsOn || !soundtrack || !m_AudioSource) return;
    // Set before play, which refuses a source that has no clip.
    m_AudioSource->SetClip(soundtrack);
    play();
}

void MusicPlayer::Stop() {
    if (m_AudioSource && m_AudioSource->IsPlaying()) m_AudioSource->Stop();
}

}  // namespace Quillon::Services::Audio
