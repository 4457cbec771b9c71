#pragma once

#include <memory>

namespace Quillon::Services {
class IServiceLocator;
}

namespace Quillon::Infrastructure::States {
class GameStateMachine;
class IGameStateMachine;
}  // namespace Quillon::Infrastructure::States

namespace Quillon::Infrastructure {

// Holds the application state machine, built with the services; Start enters the first state.
class Game {
  public:
    explicit Game(const Services::IServiceLocator& serviceLocator);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    States::IGameStateMachine& StateMachine() const;
    void Start();

  private:
    const std::unique_ptr<States::GameStateMachine> m_GameStateMachine;
};

}  // namespace Quillon::Infrastructure
