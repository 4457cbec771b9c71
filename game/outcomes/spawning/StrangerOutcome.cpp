/*
 * Settles what becomes of a stranger already in the level, choosing between fight, entry, removal
 * and leaving by three authored flags. Implement looks the characters up for each run and builds a
 * new fight object, which only the fight branch starts. Every branch ends in CompleteOutcome, the
 * fight branch by way of the fight's completion callback.
 */
#include "game/outcomes/spawning/StrangerOutcome.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/navigation/NavMesh.h"
#include "game/characters/SpecificCharacter.h"
#include "game/characters/control/CharacterAllocator.h"
#include "game/characters/states/MoveToWeddingState.h"
#include "game/outcomes/PlayingLevel.h"
#include "game/outcomes/spawning/StrangerFightingOutcome.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Outcomes::Spawning::StrangerOutcome);

namespace Gameplay::Outcomes::Spawning {

using Characters::CharacterType;
using Characters::Control::TargetPointType;

StrangerOutcome::StrangerOutcome() = default;
StrangerOutcome::~StrangerOutcome() = default;

void StrangerOutcome::Fields(Engine::FieldVisitor& f) {
    Outcome::Fields(f);
    Engine::Bind(f, "_spawnedCharacter", _spawnedCharacter);
    f.Field("canComeIn", canComeIn);
    f.Field("needFight", needFight);
    f.Field("takenByPolice", takenByPolice);
}

void StrangerOutcome::Implement(std::function<void()> finalAction) {
    _finalAction = std::move(finalAction);
    // Dropped before the first early return, so a walk or timer still pending from the previous
    // fight finds its weak pointer expired even when this run stops early.
    _strangerFightingOutcome.reset();
    const PlayingLevel level = PlayingLevel::Find(_serviceLocator);
    const std::optional<glm::vec3> spawn = level.PointPosition(TargetPointType::CharacterSpawningPoint);
    Characters::SpecificCharacter* stranger =
        spawn ? level.Allocator()->FindSpecificCharacter(_spawnedCharacter) : nullptr;
    // Past this check *spawn holds a value, because without a spawning point the stranger is null.
    if (!stranger) return CompleteOutcome();
    Characters::Control::CharacterAllocator& allocator = *level.Allocator();
    Characters::SpecificCharacter* groom = allocator.FindSpecificCharacter(CharacterType::Groom);
    _strangerFightingOutcome = std::make_shared<StrangerFightingOutcome>([this] { CompleteOutcome(); }, groom,
                                                                         stranger, allocator, *spawn);

    // canComeIn ranks first: needFight counts only with it, takenByPolice only without it. With
    // canComeIn false and the other two true, the stranger disappears and nobody fights.
    if (canComeIn && needFight) {
        if (groom) return _strangerFightingOutcome->Fight();
        return CompleteOutcome();
    }
    if (canComeIn) {
        const std::optional<glm::vec3> center = level.PointPosition(TargetPointType::Center);
        if (center) {
            Engine::NavMeshHit hit;
            Engine::NavMesh::SamplePosition(*center, hit, SampleDistance, Engine::NavMesh::AllAreas);
            // No arrival callback is passed: the outcome does not wait for this walk, and its 1 s
            // starts as the walk does.
            stranger->MoveToDestination<Characters::MoveToWeddingState>(hit.position, nullptr);
        }
    } else if (takenByPolice) {
        allocator.DisappearSpecificCharacter(stranger);
    } else {
        allocator.ForceSpecificCharacterToLeave(stranger, *spawn);
    }
    CompleteOutcome();
}

void StrangerOutcome::CompleteOutcome() {
    InvokeLater(CompletionDelay, _finalAction);
}

}  // namespace Gameplay::Outcomes::Spawning
