/*
 * Places the starting characters of a level around a given centre, creating each through the
 * caller's allocator and switching it to its idle state. The types to place come from the bound
 * field.
 */
#include "game/levels/InitialCharacterSpawner.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Random.h"
#include "game/characters/SpecificCharacter.h"
#include "game/characters/control/CharacterAllocator.h"
#include "game/characters/states/IdleState.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Levels::InitialCharacterSpawner);

namespace Gameplay::Levels {

void InitialCharacterSpawner::Spawn(Characters::Control::CharacterAllocator& characterAllocator,
                                    const glm::vec3& center) {
    for (Characters::CharacterType type : characterTypes) {
        // The circle's y becomes world z and the height stays the centre's: an offset of (0.5,
        // -0.25) lands 2 units along x and -1 along z.
        const glm::vec2 offset = Engine::Random::InsideUnitCircle();
        Characters::SpecificCharacter* character = characterAllocator.SpawnSpecific(
            type, center + glm::vec3(4.0f * offset.x, 0.0f, 4.0f * offset.y));
        // Standing about from the start, so they turn to the guests and wander off now and then.
        if (character) character->SetState<Characters::IdleState>();
    }
}

void InitialCharacterSpawner::Fields(Engine::FieldVisitor& f) {
    Engine::Bind(f, "characterTypes", characterTypes);
}

}  // namespace Gameplay::Levels
