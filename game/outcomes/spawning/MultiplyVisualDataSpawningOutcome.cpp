/*
 * Passes a whole table of looks to the level's spawner in one call and leaves the timing of the
 * final action to it.
 */
#include "game/outcomes/spawning/MultiplyVisualDataSpawningOutcome.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "game/outcomes/spawning/LevelActorLookup.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Outcomes::Spawning::MultiplyVisualDataSpawningOutcome);

namespace Gameplay::Outcomes::Spawning {

void MultiplyVisualDataSpawningOutcome::Fields(Engine::FieldVisitor& f) {
    Outcome::Fields(f);
    Engine::Bind(f, "dictionary", dictionary);
}

void MultiplyVisualDataSpawningOutcome::OnAfterLoad() {
    Outcome::OnAfterLoad();
    // The table gets its own step after loading, once the base has done its part.
    dictionary.OnAfterDeserialize();
}

void MultiplyVisualDataSpawningOutcome::Implement(std::function<void()> finalAction) {
    if (auto* spawner =
            FindLevelActor<Actors::SimpleSpawning::LevelEntitySpawner>(_serviceLocator, _levelService)) {
        spawner->Spawn(dictionary, std::move(finalAction));
        return;
    }
    // Without a spawner nobody would report back, so the run goes on at once, with no delay.
    if (finalAction) finalAction();
}

}  // namespace Gameplay::Outcomes::Spawning
