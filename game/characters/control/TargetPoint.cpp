/*
 * Registers a component that binds only its type as a field and takes its position from its scene
 * object.
 */
#include "game/characters/control/TargetPoint.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Characters::Control::TargetPoint);

namespace Gameplay::Characters::Control {

glm::vec3 TargetPoint::Positon() const {
    // Read afresh on each call, so no stored copy can go stale when the object moves.
    return gameObject().transform().Position();
}

void TargetPoint::Fields(Engine::FieldVisitor& f) {
    // Until a visitor writes this field, the point counts as a HostCarPoint, the member's initial
    // value.
    Engine::Bind(f, "TargetPointType", _targetPointType);
}

}  // namespace Gameplay::Characters::Control
