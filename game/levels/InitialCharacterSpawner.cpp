#include "game/levels/InitialCharacterSpawner.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Random.h"
#include "game/characters/control/CharacterAllocator.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Levels::InitialCharacterSpawner);

namespace Gameplay::Levels {

void InitialCharacterSpawner::Spawn(Characters::Control::CharacterAllocator& characterAllocator,
                                    const glm::vec3& center) {
    for (Characters::CharacterType type : characterTypes) {
        const glm::vec2 offset = Engine::Random::InsideUnitCircle();
        characterAllocator.SpawnSpecific(type, center + glm::vec3(4.0f * offset.x, 0.0f, 4.0f * offset.y));
    }
}

void InitialCharacterSpawner::Fields(Engine::FieldVisitor& f) {
    Engine::Bind(f, "characterTypes", characterTypes);
}

}  // namespace Gameplay::Levels
