#pragma once

#include "engine/content/EnumNames.h"

namespace Gameplay::Actors {

// The venue items that an outcome switches on, one of each type per holder.
#define GAMEPLAY_VISIBLE_TYPES(X) \
    X(BarTable, 0)                \
    X(PriestTable, 1)             \
    X(Dj, 2)                      \
    X(ProfessionalMusic, 3)       \
    X(MexicanMusic, 4)            \
    X(PhotoBox, 5)
ENGINE_NAMED_ENUM(VisibleType, GAMEPLAY_VISIBLE_TYPES);

}  // namespace Gameplay::Actors
