/*
 * Owns the state machine and enters LoadState only on Start, so the caller decides when play
 * begins.
 */
#include "framework/infrastructure/Game.h"

#include "framework/infrastructure/states/GameStateMachine.h"
#include "framework/infrastructure/states/LoadState.h"

namespace Quillon::Infrastructure {

Game::Game(const Services::IServiceLocator& serviceLocator)
    : m_GameStateMachine(std::make_unique<States::GameStateMachine>(serviceLocator)) {}

// Defined here because unique_ptr needs the complete GameStateMachine type to delete it.
Game::~Game() = default;

States::IGameStateMachine& Game::StateMachine() const {
    return *m_GameStateMachine;
}

void Game::Start() {
    m_GameStateMachine->Enter<States::LoadState>();
}

}  // namespace Quillon::Infrastructure
