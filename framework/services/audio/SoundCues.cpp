/*
 * Turns three program-wide events into sound effects: each handler picks a clip from the
 * configuration and passes it to the effect player's TryPlay. One flag records whether the
 * subscriptions exist, so the constructor, Reset and the destructor agree on what is left to
 * remove.
 */
#include "framework/services/audio/SoundCues.h"

#include "engine/ui/Button.h"
#include "framework/services/audio/SoundEffectPlayer.h"
#include "framework/services/collectables/CollectableVisualPart.h"
#include "framework/services/static_data/AudioDataConfig.h"
#include "game/characters/reactions/CharacterReactionData.h"
#include "game/outcomes/Outcome.h"

namespace Quillon::Services::Audio {

namespace {

using ::Gameplay::Characters::Reactions::ReactionType;

// A reaction type missing from this list counts as not cheerful, so a newly added one gets the
// bad-reaction clip until it is listed.
bool isCheerful(ReactionType type) {
    switch (type) {
        case ReactionType::Good:
        case ReactionType::Applause:
        case ReactionType::InLove:
        case ReactionType::Laughing:
        case ReactionType::WoW:
        case ReactionType::Kissing:
            return true;
        default:
            return false;
    }
}

}  // namespace

SoundCues::SoundCues(SoundEffectPlayer& soundEffectPlayer, const StaticData::AudioDataConfig* audioDataConfig)
    : m_SoundEffectPlayer(soundEffectPlayer), m_AudioData(audioDataConfig) {
    // With no configuration nothing is subscribed, which is why the handlers use m_AudioData
    // without a null check.
    if (!m_AudioData) return;
    Engine::Button::OnAnyClick.Add(*this, &SoundCues::onButtonClicked);
    Collectables::CollectableVisualPart::OnAnyShareDelivered.Add(*this, &SoundCues::onShareDelivered);
    ::Gameplay::Outcomes::Outcome::OnReaction.Add(*this, &SoundCues::onReaction);
    m_IsListening = true;
}

SoundCues::~SoundCues() {
    // The events belong to classes, not to this object, and would otherwise still call it after
    // its destruction.
    Reset();
}

void SoundCues::Reset() {
    // Covers a second call, such as the destructor's after an explicit Reset, and cues that never
    // subscribed.
    if (!m_IsListening) return;
    m_IsListening = false;
    Engine::Button::OnAnyClick.Remove(*this, &SoundCues::onButtonClicked);
    Collectables::CollectableVisualPart::OnAnyShareDelivered.Remove(*this, &SoundCues::onShareDelivered);
    ::Gameplay::Outcomes::Outcome::OnReaction.Remove(*this, &SoundCues::onReaction);
}

void SoundCues::onButtonClicked(Engine::Button&) {
    m_SoundEffectPlayer.TryPlay(m_AudioData->ButtonClick());
}

void SoundCues::onShareDelivered() {
    m_SoundEffectPlayer.TryPlay(m_AudioData->CoinArrival());
}

void SoundCues::onReaction(const ::Gameplay::Characters::Reactions::CharacterReactionData& reaction) {
    // None has to leave here: isCheerful(None) is false, so it would play the bad-reaction clip.
    if (reaction.ReactionType() == ReactionType::None) return;
    m_SoundEffectPlayer.TryPlay(isCheerful(reaction.ReactionType()) ? m_AudioData->GoodReaction()
                                                                    : m_AudioData->BadReaction());
}

}  // namespace Quillon::Services::Audio
