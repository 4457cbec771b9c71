/*
 * Prepares the priest table and, when one is hired, walks a priest up to it. The final action is
 * kept in a member because either Implement or, after the walk, OnArrived schedules it. Both use
 * the same delay, so the hired path takes longer by the length of the walk.
 */
#include "game/outcomes/spawning/PriestSelectionOutcome.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/actors/VisibleEntity.h"
#include "game/actors/VisibleEntityHolder.h"
#include "game/characters/Priest.h"
#include "game/characters/control/CharacterAllocator.h"
#include "game/characters/states/FreezeState.h"
#include "game/characters/states/MovingState.h"
#include "game/levels/ILevelComponent.h"
#include "game/outcomes/PlayingLevel.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Outcomes::Spawning::PriestSelectionOutcome);

namespace Gameplay::Outcomes::Spawning {

using Characters::Control::TargetPointType;

namespace {
// Where the priest stands, from the table.
const glm::vec3 InFrontOfTable(0.0f, 0.0f, 0.75f);
}  // namespace

void PriestSelectionOutcome::Fields(Engine::FieldVisitor& f) {
    Outcome::Fields(f);
    f.Field("needPriest", needPriest);
    f.Field("isUpgraded", isUpgraded);
}

// Finds the table through the level's VisibleEntityHolder and switches it on as a side effect.
// Null means that the level component, the holder or the table is missing.
Actors::VisibleEntity* PriestSelectionOutcome::GetPriestTable(const PlayingLevel& level) const {
    Actors::VisibleEntityHolder* holder = nullptr;
    if (!level.Component() || !level.Component()->TryGetActor(holder)) return nullptr;
    Actors::VisibleEntity* table = nullptr;
    if (!holder->TryGetEntity(Actors::VisibleType::PriestTable, table)) return nullptr;
    table->SetActive(true);
    return table;
}

void PriestSelectionOutcome::Implement(std::function<void()> finalAction) {
    _finalAction = std::move(finalAction);
    _priest = nullptr;
    const PlayingLevel level = PlayingLevel::Find(_serviceLocator);
    // Called before needPriest is tested, because the call itself makes the table appear.
    Actors::VisibleEntity* table = GetPriestTable(level);
    if (needPriest && table) {
        if (const std::optional<glm::vec3> spawn =
                level.PointPosition(TargetPointType::CharacterSpawningPoint))
            _priest = level.Allocator()->SpawnSpecific<Characters::Priest>(*spawn);
    }
    // One test for every way to have no priest: not hired, no table, no spawning point or a failed
    // spawn. Past it the table is known to exist, since the spawn happens only with one.
    if (!_priest) {
        InvokeLater(CompletionDelay, _finalAction);
        return;
    }
    if (Engine::GameObject* hat = _priest->Hat()) hat->SetActive(isUpgraded);
    // The offset is added in world space and ignores the table's rotation: a table at (2, 0, 5)
    // puts the priest at (2, 0, 5.75).
    _priest->MoveToDestination<Characters::MovingState>(table->transform().Position() + InFrontOfTable,
                                                        [this] { OnArrived(); });
}

void PriestSelectionOutcome::OnArrived() {
    if (_priest) _priest->SetState<Characters::FreezeState>();
    InvokeLater(CompletionDelay, _finalAction);
}

}  // namespace Gameplay::Outcomes::Spawning
