/*
 * Plays the ex-girlfriend's departure through three state objects that share LeaveState's data and
 * its basic leaving step. PrepareRun refreshes all of them from the current level before the
 * chosen one is implemented. The two longer variants override ForceExToLeave to put a delay and
 * another character's part in front of the basic step. They keep the final action in a member,
 * since it is needed only after their callbacks have run.
 */
#include "game/outcomes/behavioral/wedding_related/ExFightOutcome.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/DelayedCall.h"
#include "game/characters/SpecificCharacter.h"
#include "game/characters/control/CharacterAllocator.h"
#include "game/characters/states/FightState.h"
#include "game/characters/states/FreezeState.h"
#include "game/characters/states/MovingState.h"
#include "game/outcomes/PlayingLevel.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Outcomes::Behavioral::WeddingRelated::ExFightOutcome);

namespace Gameplay::Outcomes::Behavioral::WeddingRelated {

using Characters::CharacterType;
using Characters::Control::TargetPointType;

namespace {
// Where security stops, from the ex: a step towards the guests' side.
const glm::vec3 BesideTheEx(0.0f, 0.0f, -1.0f);

// An empty action starts no timer, so callers can pass on a final action without checking it.
void later(float seconds, std::function<void()> action) {
    if (action) Engine::Tweens::DelayedCall(seconds, std::move(action));
}
}  // namespace

void ExFightOutcome::Fields(Engine::FieldVisitor& f) {
    OutcomeWithStates::Fields(f);
    Engine::Bind(f, "stateType", stateType);
}

// Each entry must derive from LeaveState, because PrepareRun casts every state to it without a
// check.
std::vector<std::unique_ptr<OutcomeState<ExFightOutcomeType>>> ExFightOutcome::GetStates() {
    std::vector<std::unique_ptr<OutcomeState<ExFightOutcomeType>>> states;
    states.push_back(std::make_unique<LeaveState>(ExFightOutcomeType::Leave));
    states.push_back(std::make_unique<LeaveStateWithSecurity>(ExFightOutcomeType::LeaveWithSequrity));
    states.push_back(std::make_unique<FightWithBrideAndLeave>(ExFightOutcomeType::FightWithBride));
    return states;
}

void ExFightOutcome::PrepareRun() {
    const PlayingLevel level = PlayingLevel::Find(_serviceLocator);
    Characters::Control::CharacterAllocator* allocator = level.Allocator();
    const std::optional<glm::vec3> leaving = level.PointPosition(TargetPointType::CharacterSpawningPoint);
    // The door is looked up only if the leaving point was found, and the ex only if both were, so
    // the search stops at the first thing missing.
    const std::optional<glm::vec3> door =
        leaving ? level.PointPosition(TargetPointType::DoorPosition) : std::nullopt;
    // A non-null ex thus proves that the allocator and both points exist. The states rely on this:
    // they use the allocator after testing only _ex, and the zero vectors passed below in place of
    // missing points are never walked to.
    Characters::SpecificCharacter* ex =
        allocator && door ? allocator->FindSpecificCharacter(CharacterType::ExGirlfriend) : nullptr;
    for (const auto& state : _states)
        static_cast<LeaveState&>(*state).Refresh(ex, leaving.value_or(glm::vec3(0.0f)),
                                                 door.value_or(glm::vec3(0.0f)), allocator);
}

void ExFightOutcome::LeaveState::Refresh(Characters::SpecificCharacter* ex, const glm::vec3& leavingPosition,
                                         const glm::vec3& doorPosition,
                                         Characters::Control::CharacterAllocator* characterAllocator) {
    _ex = ex;
    _leavingPosition = leavingPosition;
    _doorPosition = doorPosition;
    _characterAllocator = characterAllocator;
}

void ExFightOutcome::LeaveState::Implement(std::function<void()> finalAction) {
    if (_ex) ForceExToLeave();
    later(CompletionDelay, std::move(finalAction));
}

void ExFightOutcome::LeaveState::ForceExToLeave() {
    // The guard matters for the fight variant, which gets here after its delay even when there is
    // no ex.
    if (!_ex || !_characterAllocator) return;
    _ex->PlayReaction(Characters::Reactions::ReactionType::Bad);
    _characterAllocator->ForceSpecificCharacterToLeave(_ex, _leavingPosition);
}

void ExFightOutcome::LeaveStateWithSecurity::Implement(std::function<void()> finalAction) {
    _finalAction = std::move(finalAction);
    // Security enters at the point where the ex will leave. The allocator is used without its own
    // check because _ex vouches for it.
    _security = _ex ? _characterAllocator->SpawnSpecific(CharacterType::Security, _leavingPosition) : nullptr;
    if (!_security) {
        // Nobody to see her out: she leaves alone.
        LeaveState::ForceExToLeave();
        later(CompletionDelay, _finalAction);
        return;
    }
    // The destination is fixed from where the ex stands now: at (2, 0, 5) she draws security to
    // (2, 0, 4). The unqualified call on arrival reaches the override below.
    _security->MoveToDestination<Characters::MovingState>(_ex->transform().Position() + BesideTheEx,
                                                          [this] { ForceExToLeave(); });
}

void ExFightOutcome::LeaveStateWithSecurity::ForceExToLeave() {
    // Copied so that the delayed call keeps the character it was started for, whatever _security
    // holds by then.
    Characters::SpecificCharacter* security = _security;
    Engine::Tweens::DelayedCall(WaitNearEx, [this, security] {
        // An empty final action is replaced by one that does nothing, so the walk to the door
        // always gets something it can call.
        std::function<void()> atTheDoor = _finalAction ? _finalAction : std::function<void()>([] {});
        security->MoveToDestination<Characters::MovingState>(_doorPosition, std::move(atTheDoor));
        // Must stay qualified: a plain call would come back to this override and start another
        // wait instead of sending her out.
        LeaveState::ForceExToLeave();
    });
}

void ExFightOutcome::FightWithBrideAndLeave::Implement(std::function<void()> finalAction) {
    _finalAction = std::move(finalAction);
    // Cleared first, so a run without an ex or a bride doesn't use the bride of an earlier one.
    _bride = nullptr;
    if (_ex) {
        _bride = _characterAllocator->FindSpecificCharacter(CharacterType::Bride);
        if (_bride) _bride->SetState<Characters::FightState>();
    }
    // Called even with nobody to fight, so the outcome keeps its usual length.
    ForceExToLeave();
}

void ExFightOutcome::FightWithBrideAndLeave::ForceExToLeave() {
    Characters::SpecificCharacter* bride = _bride;
    Engine::Tweens::DelayedCall(FightingTime, [this, bride] {
        if (bride) bride->SetState<Characters::FreezeState>();
        LeaveState::ForceExToLeave();
        // The second wait starts when the first ends: 5 s of fighting plus 5 s of leaving puts the
        // final action at 10 s.
        later(FightingTime, _finalAction);
    });
}

}  // namespace Gameplay::Outcomes::Behavioral::WeddingRelated
