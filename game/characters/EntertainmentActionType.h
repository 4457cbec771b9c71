#pragma once

#include "engine/content/EnumNames.h"

namespace Gameplay::Characters {

// The acts the entertainer can put on.
#define GAMEPLAY_ENTERTAINMENT_ACTION_TYPES(X) \
    X(Speaking, 0)                             \
    X(Fireshow, 1)                             \
    X(Acrobat, 2)                              \
    X(Magician, 3)
ENGINE_NAMED_ENUM(EntertainmentActionType, GAMEPLAY_ENTERTAINMENT_ACTION_TYPES);

}  // namespace Gameplay::Characters
