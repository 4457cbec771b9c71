#pragma once

namespace Engine {
class AudioSource;
}
namespace Quillon::Services::Savings {
class PersistentAudioData;
}

namespace Quillon::Services::Audio {

// A player over one scene audio source that follows one persisted on/off switch. It hears the switch's
// current value once when it is made and every change after that, until Reset. A player without a
// source (the scene lacks it) plays nothing.
class AudioSourcePlayer {
  public:
    virtual ~AudioSourcePlayer() = default;
    AudioSourcePlayer(const AudioSourcePlayer&) = delete;
    AudioSourcePlayer& operator=(const AudioSourcePlayer&) = delete;

    // Stops hearing the switch.
    void Reset();

  protected:
    AudioSourcePlayer(Engine::AudioSource* audioSource, Savings::PersistentAudioData& audioData);

    // Hands the switch's current value to onValueChanged, then subscribes it to the switch. Each derived
    // constructor calls this last, so that its own onValueChanged is the one that hears the first value.
    void listen();

    // The switch listener; the base only records the value.
    virtual void onValueChanged(bool value);

    bool m_IsMuted() const { return !m_IsOn; }

    Engine::AudioSource* m_AudioSource;
    Savings::PersistentAudioData& m_AudioData;
    bool m_IsOn = false;
};

}  // namespace Quillon::Services::Audio
