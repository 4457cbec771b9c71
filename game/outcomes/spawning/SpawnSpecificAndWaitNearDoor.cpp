/*
 * Adapts the shared spawning sequence to a character who has to wait outside: it is given its
 * texture at the spawn, sent to the stranger's point and frozen there. The base still does the
 * spawning itself.
 */
#include "game/outcomes/spawning/SpawnSpecificAndWaitNearDoor.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "game/characters/SpecificCharacter.h"
#include "game/characters/states/FreezeState.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Outcomes::Spawning::SpawnSpecificAndWaitNearDoor);

namespace Gameplay::Outcomes::Spawning {

void SpawnSpecificAndWaitNearDoor::Fields(Engine::FieldVisitor& f) {
    SpecificCharacterSpawningOutcomeBase::Fields(f);
    Engine::BindRef(f, "characterTexture", characterTexture);
}

Characters::SpecificCharacter* SpawnSpecificAndWaitNearDoor::SpawnCharacter() {
    Characters::SpecificCharacter* character = SpecificCharacterSpawningOutcomeBase::SpawnCharacter();
    // The texture is applied on each successful spawn, before the character is handed back to the
    // sequence; a failed spawn passes through as null.
    if (character) character->SetTexture(characterTexture);
    return character;
}

std::optional<glm::vec3> SpawnSpecificAndWaitNearDoor::GetTargetPosition() {
    return PointPosition(Characters::Control::TargetPointType::StrangerPoint);
}

void SpawnSpecificAndWaitNearDoor::SetCharacterStateOnArrived() {
    // Only the state changes here; the character is neither hidden nor sent away.
    if (_character) _character->SetState<Characters::FreezeState>();
}

}  // namespace Gameplay::Outcomes::Spawning
