#pragma once

#include <string>

#include <vector>
#include "engine/core/RecentEntries.h"

#include "engine/scene/Component.h"

namespace Engine {

class AudioClip;

// A scene sound emitter. It plays its clip (looping or once) and one-shots of other clips over it, and
// keeps the latest of what it was asked in Requests. It counts as playing while its clip plays (until stopped
// when looping, for the clip's length otherwise) or any one-shot has time left; a clip of unknown length ends
// at once. Playing needs the source enabled on an active object, even before it woke; disabling it stops
// everything, and enabling it plays the clip again when PlayOnAwake is set. Changing the clip does not
// interrupt what plays. Lengths count unscaled time.
class AudioSource final : public Component {
  public:
    struct Request {
        enum class Kind { Play, PlayOneShot, Stop };
        Kind kind;
        std::string clip;  // the clip's id, empty for none
        float volume;      // the source's volume (times the scale, for a one-shot)
        double time;       // unscaled seconds
    };

    ~AudioSource() override;

    AudioClip* Clip() const { return m_clip; }
    void SetClip(AudioClip* clip) { m_clip = clip; }
    float Volume() const { return m_volume; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { m_playOnAwake = playOnAwake; }

    // Starts the clip from its beginning; without a clip, or while the source cannot play, nothing starts.
    void Play();
    // Plays `clip` once over whatever plays; a null clip is logged and plays nothing.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    void Stop();
    bool IsPlaying() const;

    const RecentEntries<Request>& Requests() const { return m_requests; }

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool canPlay() const;
    void record(Request::Kind kind, const AudioClip* clip, float volume);

    AudioClip* m_clip = nullptr;
    float m_volume = 1.0f;
    bool m_loop = false;
    bool m_playOnAwake = true;

    bool m_playing = false;
    double m_clipEnd = 0.0;             // unscaled second the clip ends, when not looping
    std::vector<double> m_oneShotEnds;  // unscaled seconds each one-shot ends
    RecentEntries<Request> m_requests;
};

}  // namespace Engine
