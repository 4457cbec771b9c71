#pragma once

#include "engine/content/EnumNames.h"

namespace Gameplay::Characters::Reactions {

// The emoji a character can react with. None is 9, not 0: 0 is Good, and stored data holds the numbers.
#define GAMEPLAY_REACTION_TYPES(X) \
    X(None, 9)                     \
    X(Good, 0)                     \
    X(Bad, 1)                      \
    X(Confused, 2)                 \
    X(RollingEyes, 3)              \
    X(Applause, 4)                 \
    X(Tired, 5)                    \
    X(InLove, 6)                   \
    X(Laughing, 7)                 \
    X(Dizzy, 8)                    \
    X(Meh, 10)                     \
    X(WoW, 11)                     \
    X(Questioned, 12)              \
    X(Crying, 13)                  \
    X(Kissing, 14)                 \
    X(Embarrassed, 15)             \
    X(Angry, 16)                   \
    X(GrinWithSweat, 17)           \
    X(Like, 18)
ENGINE_NAMED_ENUM(ReactionType, GAMEPLAY_REACTION_TYPES);

}  // namespace Gameplay::Characters::Reactions
