#pragma once

#include "framework/services/audio/AudioSourcePlayer.h"

namespace Engine {
class AudioClip;
}

namespace Quillon::Services::Audio {

// The music: while its switch is on the music source plays its clip, and switching off stops it. It
// never restarts a source that is still playing.
class MusicPlayer final : public AudioSourcePlayer {
  public:
    MusicPlayer(Engine::AudioSource* audioSource, Savings::PersistentAudioData& audioData);

    // While on, makes `soundtrack` the source's clip and starts it unless the source is still playing.
    void TryPlay(Engine::AudioClip* soundtrack);
    void Stop();

  protected:
    void onValueChanged(bool value) override;

  private:
    void play();
};

}  // namespace Quillon::Services::Audio
