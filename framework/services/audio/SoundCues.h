#pragma once

#include "engine/core/Event.h"

namespace Engine {
class Button;
}
namespace Gameplay::Characters::Reactions {
class CharacterReactionData;
}
namespace Quillon::Services::StaticData {
class AudioDataConfig;
}

namespace Quillon::Services::Audio {

class SoundEffectPlayer;

// The sounds of play, on the sound-effect player (so they follow the "Sound" switch): a click for every
// button tapped, a coin for every flying icon that reaches its wallet, and a cheer or a groan when guests
// react well or badly (no sound for a reaction of None). The clips come from the audio configuration; a
// cue without a clip, or without a configuration, stays silent. Reset stops listening, for good.
class SoundCues {
  public:
    SoundCues(SoundEffectPlayer& soundEffectPlayer, const StaticData::AudioDataConfig* audioDataConfig);
    ~SoundCues();
    SoundCues(const SoundCues&) = delete;
    SoundCues& operator=(const SoundCues&) = delete;

    void Reset();

  private:
    void onButtonClicked(Engine::Button& button);
    void onShareDelivered();
    void onReaction(const ::Gameplay::Characters::Reactions::CharacterReactionData& reaction);

    SoundEffectPlayer& m_SoundEffectPlayer;
    const StaticData::AudioDataConfig* m_AudioData;
    bool m_IsListening = false;
};

}  // namespace Quillon::Services::Audio
