/*
 * Picks a vehicle by type and sends it from its home to a target. Move first settles the cases in
 * which nothing can drive, then remembers the vehicle so that OnReset can send it home. OnValidate
 * has to run before Move, since it fills the list that Find walks.
 */
#include "game/actors/vehicles/VehicleControl.h"

#include <utility>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/actors/vehicles/Vehicle.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Actors::Vehicles::VehicleControl);

namespace Gameplay::Actors::Vehicles {

void VehicleControl::OnValidate() {
    vehicles = gameObject().GetComponentsInChildren<Vehicle>(true);
}

Vehicle* VehicleControl::Find(VehicleType vehicleType) const {
    for (Vehicle* vehicle : vehicles)
        if (vehicle && vehicle->Type() == vehicleType) return vehicle;
    return nullptr;
}

void VehicleControl::Move(VehicleType vehicleType, const Engine::Transform* target,
                          Engine::Transform*& spawnPoint, std::function<void()> onCompleted) {
    spawnPoint = nullptr;
    // None skips the lookup, so it ends in the quiet exit below without a log line.
    Vehicle* vehicle = vehicleType == VehicleType::None ? nullptr : Find(vehicleType);
    if (vehicleType != VehicleType::None && !vehicle)
        Engine::Log::Error("There is no vehicle of type " + ToString(vehicleType));
    else if (vehicle && !target)
        Engine::Log::Error("The vehicle of type " + ToString(vehicleType) + " has no target to drive to");
    if (!vehicle || !target) {
        if (onCompleted) onCompleted();
        return;
    }
    _currentVehicle = vehicle;
    // This transform sits below the vehicle and moves with it: its position is the drop-off place
    // only after the arrival.
    spawnPoint = vehicle->SpawningPoint();
    // Has to come before MoveTo, which starts from wherever the vehicle stands; the other way
    // round it would end the new drive.
    vehicle->ReturnHome();
    vehicle->MoveTo(*target, std::move(onCompleted));
}

void VehicleControl::OnReset() {
    if (_currentVehicle) _currentVehicle->ReturnHome();
}

}  // namespace Gameplay::Actors::Vehicles
