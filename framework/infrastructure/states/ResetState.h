#pragma once

#include "framework/infrastructure/states/IState.h"

namespace Quillon::Services {
class IServiceLocator;
}
namespace Quillon::Services::Gameplay {
class GameplayService;
}
namespace Quillon::Services::Levels {
class ILevelService;
}
namespace Quillon::Services::UserInterface {
class IUserInterfaceService;
}

namespace Quillon::Infrastructure::States {

class IGameStateMachine;

// Clears the finished level behind the curtain: once the screen is black, every popup closes at once, the
// level resets and hides, the scene-wide actors reset and the next level loads, all before the curtain
// fades out again.
class ResetState final : public IState {
  public:
    ResetState(IGameStateMachine& stateMachine, const Services::IServiceLocator& serviceLocator);

    void Enter() override;
    void Exit() override {}

  private:
    void onBecomeBlack();

    IGameStateMachine& _stateMachine;
    Services::UserInterface::IUserInterfaceService* _userInterfaceService;
    Services::Levels::ILevelService* _levelService;
    Services::Gameplay::GameplayService* _gameplayService;
};

}  // namespace Quillon::Infrastructure::States
