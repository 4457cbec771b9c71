/*
 * Sends a vehicle to the level's host car point and continues the outcome once it has arrived.
 * Implement stores the final action, the level and the spawn point in members, because
 * OnVehicleArrived takes no arguments and a derived outcome may override it to play more of the
 * scene from them.
 */
#include "game/outcomes/behavioral/VehicleArrivingOutcome.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "framework/services/IServiceLocator.h"
#include "framework/services/gameplay_objects/GameplayService.h"
#include "game/AuthoredNumber.h"
#include "game/actors/vehicles/VehicleControl.h"
#include "game/outcomes/PlayingLevel.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Outcomes::Behavioral::VehicleArrivingOutcome);

namespace Gameplay::Outcomes::Behavioral {

void VehicleArrivingOutcome::Fields(Engine::FieldVisitor& f) {
    Outcome::Fields(f);
    Engine::Bind(f, "vehicleType", vehicleType);
    f.Field("completionTime", completionTime);
}

void VehicleArrivingOutcome::OnAfterLoad() {
    Outcome::OnAfterLoad();
    ReadAsAtLeastZero(completionTime, AuthoredFile(*this) + ": " + Id() + ".completionTime");
}

void VehicleArrivingOutcome::Implement(std::function<void()> finalAction) {
    _finalAction = std::move(finalAction);
    // Cleared for each run: if no car drives, it stays null, and an override can tell that from a
    // point left by an earlier run.
    _spawnPoint = nullptr;
    auto* gameplay = _serviceLocator
                         ? _serviceLocator->GetSingle<Quillon::Services::Gameplay::GameplayService>()
                         : nullptr;
    const PlayingLevel level = PlayingLevel::Find(_serviceLocator);
    _currentLevel = level.Level();
    Actors::Vehicles::VehicleControl* control = nullptr;
    if (gameplay) gameplay->ActorProvider().TryGetEntity(control);
    // The point is looked up only when there is a control to drive there.
    const Engine::Transform* target =
        control ? level.Point(Characters::Control::TargetPointType::HostCarPoint) : nullptr;
    if (!control || !target) {
        // The same virtual step serves as the fallback, so an override still gets its turn when
        // nothing drives.
        OnVehicleArrived();
        return;
    }
    // The callback holds a bare this, so the outcome must outlive the drive.
    control->Move(vehicleType, target, _spawnPoint, [this] { OnVehicleArrived(); });
}

void VehicleArrivingOutcome::OnVehicleArrived() {
    InvokeLater(completionTime, _finalAction);
}

}  // namespace Gameplay::Outcomes::Behavioral
