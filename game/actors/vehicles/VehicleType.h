#pragma once

#include "engine/content/EnumNames.h"

namespace Gameplay::Actors::Vehicles {

// The kinds of vehicle the vehicle control can drive up; None drives nothing.
#define GAMEPLAY_VEHICLE_TYPES(X) \
    X(None, 0)                    \
    X(Taxi, 1)                    \
    X(Limo, 2)                    \
    X(Horse, 3)                   \
    X(Sportcar, 4)                \
    X(Truck, 5)                   \
    X(PoliceCar, 6)               \
    X(Ambulance, 7)               \
    X(FireTruck, 8)
ENGINE_NAMED_ENUM(VehicleType, GAMEPLAY_VEHICLE_TYPES);

}  // namespace Gameplay::Actors::Vehicles
