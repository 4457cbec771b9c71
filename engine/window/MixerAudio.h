#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace Engine {

// The sound of the window build: audio sources play through SDL2_mixer, each sound on a mixer channel
// of its own (channels are added when all are busy). A source's clip and its one-shots are tracked by the
// channels they were started on, so stopping one source never silences another that plays the same clip.
// Sounds are decoded whole the first time they play and kept; one that cannot be read is reported once
// and stays silent. When no sound device opens, the mixer runs on SDL's dummy driver: everything plays,
// nothing is heard.
class MixerAudio final : public AudioBackend {
  public:
    // Null, with one log line, when not even the dummy driver opens.
    static std::unique_ptr<MixerAudio> Open();
    ~MixerAudio() override;

    void Play(AudioSource& source, const AudioClip& clip) override;
    void PlayOneShot(AudioSource& source, const AudioClip& clip, float volumeScale) override;
    void Stop(AudioSource& source) override;
    void VolumeChanged(AudioSource& source) override;
    void Forget(AudioSource& source) override;

    // The audio driver in use ("pulseaudio", "alsa", "dummy", ...).
    const std::string& Driver() const { return m_driver; }
    // How many sounds of the source are playing now.
    int Sounding(const AudioSource& source) const;

  private:
    struct Channel {
        const AudioSource* owner = nullptr;
        bool main = false;
        float volumeScale = 1.0f;
    };

    MixerAudio() = default;
    Mix_Chunk* chunk(const AudioClip& clip);
    void start(AudioSource& source, const AudioClip& clip, bool main, bool loop, float volumeScale);
    void halt(const AudioSource& source, bool mainOnly);

    std::string m_driver;
    std::map<std::string, Mix_Chunk*> m_chunks;
    std::vector<Channel> m_channels;
};

}  // namespace Engine
