/*
 * Finds the playing level's holder on each run, activates the entity it gives for the authored
 * type, and schedules the continuation whatever the lookup gave.
 */
#include "game/outcomes/spawning/VisibleOutcome.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/tween/DelayedCall.h"
#include "game/actors/VisibleEntity.h"
#include "game/actors/VisibleEntityHolder.h"
#include "game/outcomes/spawning/LevelActorLookup.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Outcomes::Spawning::VisibleOutcome);

namespace Gameplay::Outcomes::Spawning {

void VisibleOutcome::Fields(Engine::FieldVisitor& f) {
    Outcome::Fields(f);
    // Authored as "visibleType": the key "type" names an asset's class.
    Engine::Bind(f, "visibleType", type);
}

void VisibleOutcome::Implement(std::function<void()> finalAction) {
    if (auto* holder = FindLevelActor<Actors::VisibleEntityHolder>(_serviceLocator, _levelService)) {
        Actors::VisibleEntity* entity = nullptr;
        if (holder->TryGetEntity(type, entity)) entity->SetActive(true);
    }
    // The continuation is moved into the delayed call, which therefore needs nothing from this
    // outcome when it fires. An empty one starts no timer.
    if (finalAction) Engine::Tweens::DelayedCall(CompletionDelay, std::move(finalAction));
}

}  // namespace Gameplay::Outcomes::Spawning
