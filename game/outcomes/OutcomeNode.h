#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "framework/services/collectables/eResource.h"
#include "framework/utilities/SerializableDictionaryBase.h"
#include "game/IWeightedChanceProvider.h"
#include "game/TextOutput.h"
#include "game/TextOutputWithName.h"
#include "game/characters/CharacterType.h"
#include "game/characters/reactions/CharacterReactionData.h"
#include "game/characters/reactions/ReactionType.h"

namespace Gameplay::Events {
class Event;
}

namespace Gameplay::Outcomes {

class Outcome;

// The authored data of an outcome: its answer and summary texts, the signed change per resource (a
// negative budget entry is the answer's price), how guests and named characters react, the events it
// unlocks and its weighted follow-ups. ShowMoneyOnStart charges a budget loss when the answer is pressed;
// otherwise the summary applies it.
class OutcomeNode : public Engine::Asset, public IWeightedChanceProvider {
  public:
    int ChanceWeight() const override { return _chanceWeight; }
    bool NeedSummary() const { return _needSummary; }
    const TextOutputWithName& Answer() const { return _answer; }
    bool ShowSummaryBeforeImplementation() const { return _showSummaryBeforeImplementation; }
    const TextOutputWithName& Summary() const { return _summary; }
    bool NeedCustomButtonText() const { return _needCustomButtonText; }
    const TextOutput& CustomButtonText() const { return _customButtonText; }
    bool ShowMoneyOnStart() const { return _showMoneyOnStart; }
    float ReactionDelay() const { return reactionDelay; }

    using ResourceTable =
        Quillon::Utilities::SerializableDictionaryBase<Quillon::Services::Collectables::eResource, int>;
    using SpecificReactionTable =
        Quillon::Utilities::SerializableDictionaryBase<Characters::CharacterType,
                                                       Characters::Reactions::ReactionType>;

    const ResourceTable& Resources() const { return resources; }
    const Characters::Reactions::CharacterReactionData& CharacterReactionData() const {
        return characterReactionData;
    }
    bool NeedSpecificCharacterReaction() const { return needSpecificCharacterReaction; }
    const SpecificReactionTable& SpecificCharacterReactions() const { return specificCharacterReactions; }
    const std::vector<Events::Event*>& PossibleEvents() const { return possibleEvents; }
    bool HasPossibleOutcomes() const { return !outcomeProbabilities.empty(); }
    const std::vector<Outcome*>& OutcomeProbabilities() const { return outcomeProbabilities; }

    void Fields(Engine::FieldVisitor& f) override;
    // A weight or a reaction delay below 0 (or not a number) reads as 0, with one line naming it.
    void OnAfterLoad() override;

  protected:
    ResourceTable resources;
    Characters::Reactions::CharacterReactionData characterReactionData;
    // Seconds between the end of the outcome's scene and its completion or follow-up.
    float reactionDelay = 1.5f;
    bool needSpecificCharacterReaction = false;
    SpecificReactionTable specificCharacterReactions;
    std::vector<Events::Event*> possibleEvents;
    std::vector<Outcome*> outcomeProbabilities;

  private:
    int _chanceWeight = 0;
    bool _needSummary = false;
    TextOutputWithName _answer;
    bool _showSummaryBeforeImplementation = false;
    TextOutputWithName _summary;
    bool _needCustomButtonText = false;
    TextOutput _customButtonText;
    bool _showMoneyOnStart = true;
    // Authoring flags: the node serves as a pre-event, or as a weighted follow-up.
    bool _isPreEvent = false;
    bool _isPossibleOutcome = false;
};

}  // namespace Gameplay::Outcomes
