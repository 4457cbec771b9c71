#pragma once

#include "game/characters/reactions/ReactionType.h"

namespace Gameplay::Characters::Control {

class CharacterAllocator;

// What a level offers of its characters: the allocator that places and returns them, and the guests'
// reaction to an outcome, over a share of the present guests.
class ICharacterControl {
  public:
    virtual ~ICharacterControl() = default;

    virtual Control::CharacterAllocator& CharacterAllocator() = 0;
    virtual void TriggerReaction(Reactions::ReactionType reactionType, float ratio) = 0;
};

}  // namespace Gameplay::Characters::Control
