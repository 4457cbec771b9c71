#pragma once

#include "engine/content/EnumNames.h"

namespace Gameplay::Characters {

// The name slots a text can fill with a name drawn for the level.
#define GAMEPLAY_CHARACTER_NAMES(X) X(Granny, 0)
ENGINE_NAMED_ENUM(CharacterName, GAMEPLAY_CHARACTER_NAMES);

}  // namespace Gameplay::Characters
