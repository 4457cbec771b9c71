/*
 * Hides a decor item by switching off its whole game object, and binds its authored kind under the
 * key "SpawningType".
 */
#include "game/actors/simple_spawning/SpawningEntityBase.h"

#include "engine/content/Fields.h"
#include "engine/scene/GameObject.h"

namespace Gameplay::Actors::SimpleSpawning {

void SpawningEntityBase::Hide() {
    gameObject().SetActive(false);
}

void SpawningEntityBase::Fields(Engine::FieldVisitor& f) {
    Engine::Bind(f, "SpawningType", _spawningType);
}

}  // namespace Gameplay::Actors::SimpleSpawning
