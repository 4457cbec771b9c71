#pragma once

#include <algorithm>

#include "engine/content/Fields.h"
#include "game/characters/reactions/ReactionType.h"

namespace Gameplay::Characters::Reactions {

// How the guests react to an outcome: `reactedAmount` is a number of guests when `isFixedAmount` is set,
// otherwise a share of the guests present; ReactionType is the emoji they show.
class CharacterReactionData {
  public:
    Reactions::ReactionType ReactionType() const { return _reactionType; }
    // The number of guests that react, truncated toward zero; false (and -1) when the record is a share.
    bool TryGetFixedAmount(int& amount) const {
        amount = isFixedAmount ? static_cast<int>(std::clamp(reactedAmount, -1e9f, 1e9f)) : -1;
        return isFixedAmount;
    }
    float GetRatio() const { return reactedAmount; }

    void Fields(Engine::FieldVisitor& f) {
        f.Field("isFixedAmount", isFixedAmount);
        f.Field("reactedAmount", reactedAmount);
        Engine::Bind(f, "ReactionType", _reactionType);
    }

  private:
    bool isFixedAmount = false;
    float reactedAmount = 0.0f;
    Reactions::ReactionType _reactionType = Reactions::ReactionType::None;
};

}  // namespace Gameplay::Characters::Reactions
