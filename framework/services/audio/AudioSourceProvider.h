#pragma once

#include "engine/scene/Component.h"
#include "framework/services/audio/IAudioSourceProvider.h"

namespace Quillon::Services::Audio {

// Points the audio service at the scene's sources: the audio sources of the descendants named
// "Music Source" and "Sound Source", wired when the scene is validated.
class AudioSourceProvider final : public Engine::Component, public IAudioSourceProvider {
  public:
    Engine::AudioSource* MusicSource() const override { return m_MusicSource; }
    Engine::AudioSource* SoundSource() const override { return m_SoundSource; }

    void OnValidate() override;

  private:
    void setRefs();

    Engine::AudioSource* m_MusicSource = nullptr;
    Engine::AudioSource* m_SoundSource = nullptr;
};

}  // namespace Quillon::Services::Audio
