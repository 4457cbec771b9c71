#pragma once

#include <memory>

namespace Engine {

class AudioClip;
class AudioSource;

// Where audio sources send their sound. Headless there is none and sources only keep what they were asked;
// a window build installs one (a mixer) before the scene starts. Sources keep their own playing state, so
// the game runs alike with and without a backend; the backend only makes the sound.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    // Start `clip` from its beginning on the source, replacing what the source played (not its one-shots),
    // with the source's volume and looping.
    virtual void Play(AudioSource& source, const AudioClip& clip) = 0;
    // Play `clip` once over whatever the source plays, at the source's volume times `volumeScale`.
    virtual void PlayOneShot(AudioSource& source, const AudioClip& clip, float volumeScale) = 0;
    // Silence everything the source plays, one-shots included.
    virtual void Stop(AudioSource& source) = 0;
    virtual void VolumeChanged(AudioSource& source) = 0;
    // The source is going away: forget it.
    virtual void Forget(AudioSource& source) = 0;

    // The installed backend, or null.
    static AudioBackend* Current();
    static void Install(std::unique_ptr<AudioBackend> backend);
};

}  // namespace Engine
