/*
 * Walks a character to a spot near a randomly chosen movement point, then switches it to IdleState
 * when the base reports that it has stopped.
 */
#include "game/characters/states/RoamingState.h"

#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "game/characters/CharacterMovementPointProvider.h"
#include "game/characters/ICharacter.h"
#include "game/characters/states/IdleState.h"
#include "game/characters/states/StateMachine.h"

namespace Gameplay::Characters {

void RoamingState::Enter() {
    // The point must be set before the base is entered, because GetTargetPosition builds on
    // m_point. Without a point the base is never entered, though the machine still holds this
    // state as active.
    if (!CharacterMovementPointProvider::TryGetRandomMovementPoint(m_point)) return;
    MovingStateBase::Enter();
}

glm::vec3 RoamingState::GetTargetPosition() {
    return RandomNavSphere(m_point + Engine::Random::InsideUnitSphere() * 0.25f, 3.0f,
                           Engine::NavMesh::AllAreas);
}

glm::vec3 RoamingState::RandomNavSphere(const glm::vec3& origin, float dist, int layermask) {
    Engine::NavMeshHit hit;
    Engine::NavMesh::SamplePosition(origin, hit, dist, layermask);
    return hit.position;
}

void RoamingState::OnStopped() {
    if (States::StateMachine* machine = _character.StateMachine()) machine->Enter<IdleState>();
}

}  // namespace Gameplay::Characters
