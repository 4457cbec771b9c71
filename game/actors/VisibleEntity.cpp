/*
 * Switches a venue item on or off through its whole game object, and binds its authored type under
 * the key "VisibleType".
 */
#include "game/actors/VisibleEntity.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Actors::VisibleEntity);

namespace Gameplay::Actors {

void VisibleEntity::SetActive(bool value) {
    gameObject().SetActive(value);
}

void VisibleEntity::Fields(Engine::FieldVisitor& f) {
    Engine::Bind(f, "VisibleType", _visibleType);
}

}  // namespace Gameplay::Actors
