/*
 * Asks the playing level's allocator for a batch of guests at the spawning point, then schedules
 * the final action by a fixed delay instead of waiting for the guests.
 */
#include "game/outcomes/spawning/GuestSpawningOutcome.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "game/characters/control/CharacterAllocator.h"
#include "game/outcomes/PlayingLevel.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Outcomes::Spawning::GuestSpawningOutcome);

namespace Gameplay::Outcomes::Spawning {

using Characters::Control::TargetPointType;

void GuestSpawningOutcome::Fields(Engine::FieldVisitor& f) {
    Outcome::Fields(f);
    f.Field("addingAmount", addingAmount);
}

void GuestSpawningOutcome::Implement(std::function<void()> finalAction) {
    const PlayingLevel level = PlayingLevel::Find(_serviceLocator);
    if (const Engine::Transform* spawnPoint = level.Point(TargetPointType::CharacterSpawningPoint))
        level.Allocator()->SpawnGuests(addingAmount, spawnPoint);
    // Stands outside the condition, so a level without a spawning point brings nobody but still
    // goes on after the same 5 s.
    InvokeLater(CompletionDelay, std::move(finalAction));
}

}  // namespace Gameplay::Outcomes::Spawning
