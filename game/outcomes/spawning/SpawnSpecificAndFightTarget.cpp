/*
 * Sends the spawned character to a position beside another character, the target, and has it fight
 * on arrival. The target is searched for among the specific characters already present and spawned
 * at the centre only if that search fails. The walk gets a fixed position worked out once per
 * GetTargetPosition call.
 */
#include "game/outcomes/spawning/SpawnSpecificAndFightTarget.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "game/characters/SpecificCharacter.h"
#include "game/characters/control/CharacterAllocator.h"
#include "game/characters/states/FightState.h"
#include "game/characters/states/FreezeState.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Outcomes::Spawning::SpawnSpecificAndFightTarget);

namespace Gameplay::Outcomes::Spawning {

void SpawnSpecificAndFightTarget::Fields(Engine::FieldVisitor& f) {
    SpecificCharacterSpawningOutcomeBase::Fields(f);
    Engine::Bind(f, "target", target);
    f.Field("offset", offset);
}

std::optional<glm::vec3> SpawnSpecificAndFightTarget::GetTargetPosition() {
    // An absent target is the ordinary case here (it is brought in), so it is looked for without the
    // allocator's miss line.
    Characters::SpecificCharacter* found = nullptr;
    for (Characters::SpecificCharacter* character : Allocator().SpecificCharacters()) {
        // Skips the fighter itself, which matters when target names its own type: it would
        // otherwise walk up to itself.
        if (character == _character || character->CharacterType() != target) continue;
        found = character;
        break;
    }
    if (!found) found = SpawnTarget();
    if (!found) return std::nullopt;
    // With the target at (1, 0, 2) and an offset of (0, 0, 1), the fighter is sent to (1, 0, 3).
    return found->transform().Position() + offset;
}

// Returns null when the level has no centre point or the spawn fails; GetTargetPosition then
// reports no destination.
Characters::SpecificCharacter* SpawnSpecificAndFightTarget::SpawnTarget() {
    const std::optional<glm::vec3> center = PointPosition(Characters::Control::TargetPointType::Center);
    Characters::SpecificCharacter* spawned = center ? Allocator().SpawnSpecific(target, *center) : nullptr;
    if (spawned) spawned->SetState<Characters::FreezeState>();
    return spawned;
}

void SpawnSpecificAndFightTarget::SetCharacterStateOnArrived() {
    if (_character) _character->SetState<Characters::FightState>();
}

}  // namespace Gameplay::Outcomes::Spawning
