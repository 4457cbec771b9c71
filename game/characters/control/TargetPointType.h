#pragma once

#include "engine/content/EnumNames.h"

namespace Gameplay::Characters::Control {

// What a level's target point is for: where characters arrive, stand, spawn or gather.
#define GAMEPLAY_TARGET_POINT_TYPES(X) \
    X(HostCarPoint, 0)                 \
    X(InitialGuest, 1)                 \
    X(BrideStandingPoint, 2)           \
    X(GroomStandingPoint, 3)           \
    X(CharacterSpawningPoint, 4)       \
    X(Center, 5)                       \
    X(DoorPosition, 6)                 \
    X(EntertainmentGuyPoint, 7)        \
    X(StrangerPoint, 8)
ENGINE_NAMED_ENUM(TargetPointType, GAMEPLAY_TARGET_POINT_TYPES);

}  // namespace Gameplay::Characters::Control
