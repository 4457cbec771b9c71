/*
 * Gives the stranger its walk-in by adding MoveToWeddingState to its state table, with the tick
 * processor passed on as it was received.
 */
#include "game/characters/Stranger.h"

#include "engine/content/TypeRegistry.h"
#include "game/characters/states/MoveToWeddingState.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Characters::Stranger);

namespace Gameplay::Characters {

void Stranger::AddStates(StateTable& table,
                         Quillon::Services::Tickable::ITickProcessorService* tickProcessorService) {
    AddState<MoveToWeddingState>(table, *this, tickProcessorService, *this);
}

}  // namespace Gameplay::Characters
