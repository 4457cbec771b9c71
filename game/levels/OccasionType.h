#pragma once

#include "engine/content/EnumNames.h"

namespace Gameplay::Levels {

// The kind of occasion a level plays; each level layout in the scene plays one kind.
#define GAMEPLAY_OCCASION_TYPES(X) X(Wedding, 0) X(Dancing, 1)
ENGINE_NAMED_ENUM(OccasionType, GAMEPLAY_OCCASION_TYPES);

}  // namespace Gameplay::Levels
