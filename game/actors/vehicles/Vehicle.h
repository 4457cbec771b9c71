#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/actors/vehicles/VehicleType.h"

namespace Engine {
class Transform;
}

namespace Gameplay::Actors::Vehicles {

// One vehicle of the venue. Its home is local (0, 0, 0) with no rotation under its parent; passengers get
// out at its descendant "SpawningPoint". One drive: MoveTo shows it, turns it to the target's rotation and
// moves it to the target in 1.5 s; on arrival the completion action runs, it stands 1.5 s, drives 15 units
// on along its forward direction in 2 s and hides. A new MoveTo, or Stop, ends the drive in progress first:
// its tweens and pending calls die with it, so they never move or hide the vehicle later.
class Vehicle final : public Engine::Component {
  public:
    static constexpr float ArrivalDuration = 1.5f;
    static constexpr float StandingDuration = 1.5f;
    static constexpr float LeavingDistance = 15.0f;
    static constexpr float LeavingDuration = 2.0f;

    ~Vehicle() override;

    VehicleType Type() const { return _type; }
    Engine::Transform* SpawningPoint() const { return _spawningPoint; }

    void MoveTo(const Engine::Transform& target, std::function<void()> onCompleted);
    void MoveAway();
    void Hide();
    // Ends the drive in progress without finishing it.
    void Stop();
    // Back at its home, hidden.
    void ReturnHome();

    void Fields(Engine::FieldVisitor& f) override;
    void OnValidate() override;

  private:
    VehicleType _type = VehicleType::None;
    Engine::Transform* _spawningPoint = nullptr;
    Engine::Tween _standing;
};

}  // namespace Gameplay::Actors::Vehicles
