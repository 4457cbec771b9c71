#pragma once

#include <functional>
#include <vector>

#include "game/actors/Actor.h"
#include "game/actors/vehicles/VehicleType.h"

namespace Engine {
class Transform;
}

namespace Gameplay::Actors::Vehicles {

class Vehicle;

// The scene-wide vehicles (every Vehicle below it, inactive ones included). Move drives the first vehicle
// of a type from its home to a target and hands back where its passengers get out; with None, a type it
// has no vehicle of, or no target, nothing moves, the spawning point is null and the arrival action runs
// at once (a missing vehicle or target is logged). A reset sends the last vehicle sent home, hidden, and
// ends its drive.
class VehicleControl final : public Actor {
  public:
    void Move(VehicleType vehicleType, const Engine::Transform* target, Engine::Transform*& spawnPoint,
              std::function<void()> onCompleted);
    void OnReset() override;

    // The first vehicle of the type, or null.
    Vehicle* Find(VehicleType vehicleType) const;

    void OnValidate() override;

  private:
    std::vector<Vehicle*> vehicles;
    Vehicle* _currentVehicle = nullptr;
};

}  // namespace Gameplay::Actors::Vehicles
