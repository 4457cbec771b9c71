/*
 * Gives the vehicle types their names: ToString asks Engine::EnumName, and the table below pairs
 * each enumerator, None included, with its text.
 */
#include "game/actors/vehicles/VehicleType.h"

namespace Gameplay::Actors::Vehicles {

std::string ToString(VehicleType value) {
    return Engine::EnumName(value);
}

}  // namespace Gameplay::Actors::Vehicles

const std::vector<std::pair<std::string, Gameplay::Actors::Vehicles::VehicleType>>&
Engine::EnumNames<Gameplay::Actors::Vehicles::VehicleType>::Get() {
    using Gameplay::Actors::Vehicles::VehicleType;
    // Built on the first call and returned by reference from then on. A type added to the header's
    // list needs its own row here.
    static const std::vector<std::pair<std::string, VehicleType>> names = {
        {"None", VehicleType::None},           {"Taxi", VehicleType::Taxi},
        {"Limo", VehicleType::Limo},           {"Horse", VehicleType::Horse},
        {"Sportcar", VehicleType::Sportcar},   {"Truck", VehicleType::Truck},
        {"PoliceCar", VehicleType::PoliceCar}, {"Ambulance", VehicleType::Ambulance},
        {"FireTruck", VehicleType::FireTruck},
    };
    return names;
}
