#pragma once

#include "engine/content/EnumNames.h"

namespace Gameplay::Characters {

// The roles of named characters; None marks a character with no role (a guest).
#define GAMEPLAY_CHARACTER_TYPES(X) \
    X(None, 0)                      \
    X(Bride, 1)                     \
    X(Groom, 2)                     \
    X(Photographer, 3)              \
    X(Priest, 4)                    \
    X(ExGirlfriend, 5)              \
    X(Security, 6)                  \
    X(EntertainmentGuy, 7)          \
    X(Stranger, 8)                  \
    X(Stranger2, 9)
ENGINE_NAMED_ENUM(CharacterType, GAMEPLAY_CHARACTER_TYPES);

}  // namespace Gameplay::Characters
