/*
 * Hands the run over to the level's spawner, passing itself as the source of the kind and look,
 * together with the continuation.
 */
#include "game/outcomes/spawning/VisualDataSpawningOutcome.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "game/actors/simple_spawning/LevelEntitySpawner.h"
#include "game/outcomes/spawning/LevelActorLookup.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Outcomes::Spawning::VisualDataSpawningOutcome);

namespace Gameplay::Outcomes::Spawning {

void VisualDataSpawningOutcome::Fields(Engine::FieldVisitor& f) {
    Outcome::Fields(f);
    Engine::Bind(f, "SpawningType", _spawningType);
    Engine::Bind(f, "VisualData", _visualData);
}

void VisualDataSpawningOutcome::Implement(std::function<void()> finalAction) {
    if (auto* spawner =
            FindLevelActor<Actors::SimpleSpawning::LevelEntitySpawner>(_serviceLocator, _levelService)) {
        spawner->Spawn(*this, std::move(finalAction));
        // The continuation has been moved away, so falling through to the test below would read a
        // moved-from function.
        return;
    }
    if (finalAction) finalAction();
}

}  // namespace Gameplay::Outcomes::Spawning
