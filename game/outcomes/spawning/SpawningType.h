#pragma once

#include "engine/content/EnumNames.h"

namespace Gameplay::Outcomes::Spawning {

// The kinds of decor item a level's spawner shows; Arca is the wedding arch.
#define GAMEPLAY_SPAWNING_TYPES(X) \
    X(Flowers, 0)                  \
    X(Chairs, 1)                   \
    X(Tables, 2)                   \
    X(Arca, 3)                     \
    X(Cake, 4)                     \
    X(CentralDecor, 5)
ENGINE_NAMED_ENUM(SpawningType, GAMEPLAY_SPAWNING_TYPES);

}  // namespace Gameplay::Outcomes::Spawning
