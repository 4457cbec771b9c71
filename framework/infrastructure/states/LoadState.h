#pragma once

#include "framework/infrastructure/states/IState.h"

namespace Quillon::Services {
class IServiceLocator;
}
namespace Quillon::Services::Collectables {
class ICollectableWallet;
}
namespace Quillon::Services::Levels {
class ILevelService;
}
namespace Quillon::Services::SessionData {
class ISessionDataService;
}
namespace Quillon::Services::UserInterface {
class IUserInterfaceService;
}

namespace Quillon::Infrastructure::States {

class IGameStateMachine;

// Shows and loads the level of the saved number, then opens the start popup; the popup's preparation
// enters the idle state before the popup shows, so LoadState has been left by the time Enter returns.
// When the session asks to skip the start menu, play begins at once instead (the flag is cleared). When
// no level can be shown (no level service, or none for the number's occasion type), the application quits
// with status 1 after that one line: nothing would ever leave this state.
class LoadState final : public IState {
  public:
    LoadState(IGameStateMachine& stateMachine, const Services::IServiceLocator& serviceLocator);

    void Enter() override;
    void Exit() override {}

  private:
    IGameStateMachine& _stateMachine;
    Services::Collectables::ICollectableWallet* _wallet = nullptr;
    Services::Levels::ILevelService* _levelService;
    Services::UserInterface::IUserInterfaceService* _userInterfaceService;
    Services::SessionData::ISessionDataService* _sessionDataService;
};

}  // namespace Quillon::Infrastructure::States
