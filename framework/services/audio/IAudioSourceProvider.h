#pragma once

namespace Engine {
class AudioSource;
}

namespace Quillon::Services::Audio {

// The scene's two audio sources: one for the music, one for sound effects.
class IAudioSourceProvider {
  public:
    virtual ~IAudioSourceProvider() = default;
    virtual Engine::AudioSource* MusicSource() const = 0;
    virtual Engine::AudioSource* SoundSource() const = 0;
};

}  // namespace Quillon::Services::Audio
