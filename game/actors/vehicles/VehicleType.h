#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/EnumNames.h"

namespace Gameplay::Actors::Vehicles {

// The kinds of vehicle the vehicle control can drive up; None drives nothing.
enum class VehicleType {
    None = 0,
    Taxi = 1,
    Limo = 2,
    Horse = 3,
    Sportcar = 4,
    Truck = 5,
    PoliceCar = 6,
    Ambulance = 7,
    FireTruck = 8,
};

std::string ToString(VehicleType value);

}  // namespace Gameplay::Actors::Vehicles

template <>
struct Engine::EnumNames<Gameplay::Actors::Vehicles::VehicleType> {
    static const std::vector<std::pair<std::string, Gameplay::Actors::Vehicles::VehicleType>>& Get();
};
