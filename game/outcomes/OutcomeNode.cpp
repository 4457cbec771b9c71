/*
 * Binds an outcome's authored fields to its members by name, then corrects and completes the
 * loaded values in OnAfterLoad. OnAfterLoad depends on Fields having filled the members, since it
 * works on them in place.
 */
#include "game/outcomes/OutcomeNode.h"

#include <string>

#include "engine/content/Fields.h"
#include "game/AuthoredNumber.h"
#include "game/events/Event.h"
#include "game/outcomes/Outcome.h"

namespace Gameplay::Outcomes {

void OutcomeNode::Fields(Engine::FieldVisitor& f) {
    f.Field("ChanceWeight", _chanceWeight);
    f.Field("NeedSummary", _needSummary);
    Engine::Bind(f, "Answer", _answer);
    f.Field("ShowSummaryBeforeImplementation", _showSummaryBeforeImplementation);
    Engine::Bind(f, "Summary", _summary);
    f.Field("NeedCustomButtonText", _needCustomButtonText);
    Engine::Bind(f, "CustomButtonText", _customButtonText);
    f.Field("ShowMoneyOnStart", _showMoneyOnStart);
    Engine::Bind(f, "resources", resources);
    Engine::Bind(f, "characterReactionData", characterReactionData);
    f.Field("reactionDelay", reactionDelay);
    f.Field("needSpecificCharacterReaction", needSpecificCharacterReaction);
    Engine::Bind(f, "specificCharacterReactions", specificCharacterReactions);
    // Both lists hold pointers to other nodes and are bound as references, so the graph may share
    // a node or loop back; Outcome::Init guards against such loops.
    Engine::BindRefs(f, "possibleEvents", possibleEvents);
    Engine::BindRefs(f, "outcomeProbabilities", outcomeProbabilities);
    f.Field("_isPreEvent", _isPreEvent);
    f.Field("_isPossibleOutcome", _isPossibleOutcome);
}

void OutcomeNode::OnAfterLoad() {
    // A weight below 0 would take share from the other follow-ups of the draw: it counts as never drawn.
    const std::string field = AuthoredFile(*this) + ": " + Id() + ".";
    // Weights of -2 and 3 would add up to 1; read as 0 and 3 they add up to 3.
    ReadAsAtLeastZero(_chanceWeight, field + "ChanceWeight");
    ReadAsAtLeastZero(reactionDelay, field + "reactionDelay");
    resources.OnAfterDeserialize();
    specificCharacterReactions.OnAfterDeserialize();
}

}  // namespace Gameplay::Outcomes
