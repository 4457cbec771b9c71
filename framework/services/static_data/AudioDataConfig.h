#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/content/Asset.h"

namespace Quillon::Services::StaticData {

// The audio configuration. The audio service hands it to its sound-effect player, which keeps it; the
// authored soundtrack is read by nothing (the music source carries its own clip). The cue clips are what
// the sound cues play: a button's click, a flying coin's arrival, guests reacting well or badly. A cue
// left null is silent.
class AudioDataConfig final : public Engine::Asset {
  public:
    Engine::AudioClip* Soundtrack() const { return m_Soundtrack; }
    Engine::AudioClip* ButtonClick() const { return m_ButtonClick; }
    Engine::AudioClip* CoinArrival() const { return m_CoinArrival; }
    Engine::AudioClip* GoodReaction() const { return m_GoodReaction; }
    Engine::AudioClip* BadReaction() const { return m_BadReaction; }

    void Fields(Engine::FieldVisitor& f) override;

  private:
    Engine::AudioClip* m_Soundtrack = nullptr;
    Engine::AudioClip* m_ButtonClick = nullptr;
    Engine::AudioClip* m_CoinArrival = nullptr;
    Engine::AudioClip* m_GoodReaction = nullptr;
    Engine::AudioClip* m_BadReaction = nullptr;
};

}  // namespace Quillon::Services::StaticData
