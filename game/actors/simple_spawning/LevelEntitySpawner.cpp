/*
 * Shows decor items by kind and sees to it that the final action is handed over once. OnValidate
 * collects the items, and both Spawn overloads pass them through show. The handedOut flag, owned
 * by Spawn, tells every later match that the action is already taken.
 */
#include "game/actors/simple_spawning/LevelEntitySpawner.h"

#include <utility>

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/actors/simple_spawning/SpawningEntityBase.h"
#include "game/outcomes/spawning/ISpawningOutcome.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Actors::SimpleSpawning::LevelEntitySpawner);

namespace Gameplay::Actors::SimpleSpawning {

void LevelEntitySpawner::OnValidate() {
    spawningEntities = gameObject().GetComponentsInChildren<SpawningEntityBase>(true);
}

// `finalAction` comes by reference because handing it to an item also empties the caller's copy.
void LevelEntitySpawner::show(Outcomes::Spawning::SpawningType type, const VisualData& look,
                              std::function<void()>& finalAction, bool& handedOut) {
    for (SpawningEntityBase* entity : spawningEntities) {
        if (!entity || entity->SpawningType() != type) continue;
        // The first entity of the type carries the action; the others show without one.
        entity->Show(look, handedOut ? nullptr : std::exchange(finalAction, nullptr));
        handedOut = true;
    }
}

void LevelEntitySpawner::Spawn(const Outcomes::Spawning::ISpawningOutcome& spawningOutcome,
                               std::function<void()> finalAction) {
    bool handedOut = false;
    show(spawningOutcome.SpawningType(), spawningOutcome.VisualData(), finalAction, handedOut);
    // With no match there is no item to report, so a caller waiting for the action would wait
    // forever without this call.
    if (!handedOut && finalAction) finalAction();
}

void LevelEntitySpawner::Spawn(const LookTable& dictionary, std::function<void()> finalAction) {
    bool handedOut = false;
    // The flag outlives each entry: with two kinds of two items each, the first item of the first
    // kind gets the action and the other three get none.
    for (const auto& [type, look] : dictionary) show(type, look, finalAction, handedOut);
    if (!handedOut && finalAction) finalAction();
}

void LevelEntitySpawner::OnReset() {
    for (SpawningEntityBase* entity : spawningEntities)
        if (entity) entity->Hide();
}

}  // namespace Gameplay::Actors::SimpleSpawning
