/*
 * Runs a drive as a chain in which the end of each step starts the next: arrival, standing,
 * leaving, hiding. The two moves are keyed by the transform while the pause is held in _standing,
 * so Stop has to kill both to break the chain at any stage. The callbacks capture `this`, which is
 * why the destructor stops the drive too.
 */
#include "game/actors/vehicles/Vehicle.h"

#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/extensions/FindingChildExtension.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Actors::Vehicles::Vehicle);

namespace Gameplay::Actors::Vehicles {

Vehicle::~Vehicle() {
    Stop();
}

void Vehicle::OnValidate() {
    _spawningPoint = Quillon::Extensions::FindingChildExtension::FindDeepChild(transform(), "SpawningPoint");
}

void Vehicle::Fields(Engine::FieldVisitor& f) {
    Engine::Bind(f, "Type", _type);
}

void Vehicle::Stop() {
    Engine::Tweens::Kill(&transform());
    _standing.Kill();
}

void Vehicle::ReturnHome() {
    Stop();
    transform().SetLocalPosition(glm::vec3(0.0f));
    // glm's quaternion constructor takes w first, so this is the identity.
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Hide();
}

void Vehicle::MoveTo(const Engine::Transform& target, std::function<void()> onCompleted) {
    Stop();
    gameObject().SetActive(true);
    transform().SetRotation(target.Rotation());
    // From this call to the hiding, an undisturbed drive takes 1.5 + 1.5 + 2 = 5 s.
    Engine::Tweens::Move(transform(), target.Position(), ArrivalDuration)
        .OnComplete([this, onCompleted = std::move(onCompleted)] {
            if (onCompleted) onCompleted();
            _standing = Engine::Tweens::DelayedCall(StandingDuration, [this] { MoveAway(); });
        });
}

void Vehicle::MoveAway() {
    // From (10, 0, 0) with a forward direction of (1, 0, 0) the drive ends at (25, 0, 0).
    glm::vec3 end = transform().Position() + LeavingDistance * transform().Forward();
    Engine::Tweens::Move(transform(), end, LeavingDuration).OnComplete([this] { Hide(); });
}

void Vehicle::Hide() {
    gameObject().SetActive(false);
}

}  // namespace Gameplay::Actors::Vehicles
