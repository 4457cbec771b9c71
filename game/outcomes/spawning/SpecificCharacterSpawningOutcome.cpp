/*
 * Walks the spawned character to the level's centre, where it may play an authored reaction and is
 * then left idle. The spawning itself is inherited unchanged.
 */
#include "game/outcomes/spawning/SpecificCharacterSpawningOutcome.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/characters/SpecificCharacter.h"
#include "game/characters/states/IdleState.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Outcomes::Spawning::SpecificCharacterSpawningOutcome);

namespace Gameplay::Outcomes::Spawning {

void SpecificCharacterSpawningOutcome::Fields(Engine::FieldVisitor& f) {
    SpecificCharacterSpawningOutcomeBase::Fields(f);
    Engine::Bind(f, "characterReaction", characterReaction);
}

std::optional<glm::vec3> SpecificCharacterSpawningOutcome::GetTargetPosition() {
    return PointPosition(Characters::Control::TargetPointType::Center);
}

void SpecificCharacterSpawningOutcome::SetCharacterStateOnArrived() {
    if (!_character) return;
    // Set only on arrival, so the entrance walk is not affected and later moves use the strolling
    // speed.
    if (Engine::NavMeshAgent* agent = _character->Agent()) agent->speed = StrollingSpeed;
    // None means no reaction; the idle state follows either way, after the reaction has been
    // started.
    if (characterReaction != Characters::Reactions::ReactionType::None)
        _character->PlayReaction(characterReaction);
    _character->SetState<Characters::IdleState>();
}

}  // namespace Gameplay::Outcomes::Spawning
