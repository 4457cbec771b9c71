/*
 * Switches the agent off itself, because the base entry does so only when an idle rotation is
 * wanted.
 */
#include "game/characters/states/FreezeState.h"

#include "engine/navigation/NavMeshAgent.h"
#include "game/characters/ICharacter.h"

namespace Gameplay::Characters {

void FreezeState::Enter() {
    if (Engine::NavMeshAgent* agent = _character.Agent()) agent->SetEnabled(false);
    IdleStateBase::Enter();
}

}  // namespace Gameplay::Characters
