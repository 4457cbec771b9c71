#pragma once

#include "game/actors/vehicles/VehicleType.h"
#include "game/outcomes/Outcome.h"

namespace Engine {
class Transform;
}
namespace Quillon::Services::Levels {
class LevelBase;
}

namespace Gameplay::Outcomes::Behavioral {

// A vehicle of `vehicleType` drives up to the level's host car point (taking 1.5 s; it stands a while and
// drives off by itself) and the outcome goes on `completionTime` after it arrived. With None, a type the
// scene has no vehicle of, no vehicle control or no host car point (each logged by its lookup), nothing
// drives and the outcome goes on `completionTime` after it began.
class VehicleArrivingOutcome : public Outcome {
  public:
    void Fields(Engine::FieldVisitor& f) override;
    // A completion time below 0 (or not a number) is said once and read as 0.
    void OnAfterLoad() override;
    float CompletionTime() const { return completionTime; }

  protected:
    void Implement(std::function<void()> finalAction) override;
    virtual void OnVehicleArrived();

    Actors::Vehicles::VehicleType vehicleType = Actors::Vehicles::VehicleType::None;
    float completionTime = 1.0f;

    std::function<void()> _finalAction;
    Engine::Transform* _spawnPoint = nullptr;
    Quillon::Services::Levels::LevelBase* _currentLevel = nullptr;
};

}  // namespace Gameplay::Outcomes::Behavioral
