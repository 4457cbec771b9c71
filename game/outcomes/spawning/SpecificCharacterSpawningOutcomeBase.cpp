/*
 * Runs the spawn, walk, arrive and wait sequence shared by the derived outcomes, which fill in
 * their part through virtual hooks. Implement looks the level up afresh for each run and keeps the
 * control, the points and the character in members that the hooks and later callbacks read. The
 * main path goes through MoveToDestination to OnArrived and then a delayed OnTimerRunOut. The
 * early exits hand _finalAction to InvokeLater instead, so an override of OnTimerRunOut does not
 * run on them.
 */
#include "game/outcomes/spawning/SpecificCharacterSpawningOutcomeBase.h"

#include "engine/content/Fields.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Transform.h"
#include "engine/tween/DelayedCall.h"
#include "game/characters/SpecificCharacter.h"
#include "game/characters/control/CharacterAllocator.h"
#include "game/characters/control/ICharacterControl.h"
#include "game/characters/control/TargetPoint.h"
#include "game/characters/states/IdleState.h"
#include "game/characters/states/MovingState.h"
#include "game/levels/IPointProvider.h"
#include "game/outcomes/PlayingLevel.h"

namespace Gameplay::Outcomes::Spawning {

using Characters::Control::TargetPointType;

void SpecificCharacterSpawningOutcomeBase::Fields(Engine::FieldVisitor& f) {
    Outcome::Fields(f);
    Engine::Bind(f, "characterType", type);
}

// Dereferences _characterControl unchecked, so a hook may use it only after Implement has found a
// control; SpawnCharacter is called under that condition.
Characters::Control::CharacterAllocator& SpecificCharacterSpawningOutcomeBase::Allocator() const {
    return _characterControl->CharacterAllocator();
}

std::optional<glm::vec3> SpecificCharacterSpawningOutcomeBase::PointPosition(
    TargetPointType pointType) const {
    const Characters::Control::TargetPoint* point =
        _pointProvider ? _pointProvider->GetPoint(pointType) : nullptr;
    if (!point) return std::nullopt;
    return point->transform().Position();
}

void SpecificCharacterSpawningOutcomeBase::Implement(std::function<void()> finalAction) {
    _finalAction = std::move(finalAction);
    // Cleared before the first early return, so a run that spawns nobody does not keep the
    // previous run's character.
    _character = nullptr;
    if (type == Characters::CharacterType::None) {
        InvokeLater(_delayCompletion(), _finalAction);
        return;
    }
    const PlayingLevel level = PlayingLevel::Find(_serviceLocator);
    _characterControl = level.Complete() ? level.CharacterControl() : nullptr;
    _pointProvider = level.Complete() ? level.Points() : nullptr;
    if (_characterControl) _character = SpawnCharacter();
    if (!_character) {
        InvokeLater(_delayCompletion(), _finalAction);
        return;
    }
    // Overwrites a speed left by an earlier run, such as a stroll at 1.75, before the walk starts.
    if (Engine::NavMeshAgent* agent = _character->Agent()) agent->speed = WalkingSpeed;
    const std::optional<glm::vec3> target = GetTargetPosition();
    if (!target) {
        _character->SetState<Characters::IdleState>();
        InvokeLater(_delayCompletion(), _finalAction);
        return;
    }
    _character->MoveToDestination<Characters::MovingState>(*target, [this] { OnArrived(); });
}

Characters::SpecificCharacter* SpecificCharacterSpawningOutcomeBase::SpawnCharacter() {
    const std::optional<glm::vec3> spawn = PointPosition(TargetPointType::CharacterSpawningPoint);
    return spawn ? Allocator().SpawnSpecific(type, *spawn) : nullptr;
}

void SpecificCharacterSpawningOutcomeBase::OnArrived() {
    // The state changes first and the timer starts here, so the delay counts from the arrival,
    // however long the walk took.
    SetCharacterStateOnArrived();
    Engine::Tweens::DelayedCall(_delayCompletion(), [this] { OnTimerRunOut(); });
}

void SpecificCharacterSpawningOutcomeBase::SetCharacterStateOnArrived() {
    if (_character) _character->SetState<Characters::IdleState>();
}

void SpecificCharacterSpawningOutcomeBase::OnTimerRunOut() {
    if (_finalAction) _finalAction();
}

}  // namespace Gameplay::Outcomes::Spawning
