#pragma once

#include "framework/infrastructure/states/IParameterizedState.h"
#include "framework/infrastructure/states/IState.h"

namespace Quillon::Services {
class IServiceLocator;
}
namespace Quillon::Services::Collectables {
class ICollectableService;
}
namespace Quillon::Services::InputControl {
class IInputService;
}
namespace Quillon::Services::Levels {
class ILevelService;
class LevelBase;
}  // namespace Quillon::Services::Levels
namespace Quillon::Services::StaticData {
class GameplayDataConfig;
}
namespace Quillon::Services::UserInterface {
class IPopupService;
class LevelDisplay;
}  // namespace Quillon::Services::UserInterface
namespace Quillon::Tutorials {
class ITutorialService;
}

namespace Quillon::Infrastructure::States {

class IGameStateMachine;

// Play: the publisher hears that the level started, input comes on, the level starts with the popup
// service, the HUD shows "Level {0}" with the saved number, and the level's end leads to the completion
// or the fail state. Leaving takes input and the level text away and drops the level's three
// subscriptions, so every entry holds exactly one of each.
//
// Entering with true continues a level that was started before (the fail-with-continue road): no
// notice and no start; the level goes on and input, the text and the subscriptions come back. Anything
// else is a plain entry.
class ActiveGameplayState final : public IState, public IParameterizedState<bool> {
  public:
    ActiveGameplayState(IGameStateMachine& gameStateMachine, const Services::IServiceLocator& serviceLocator);

    void Enter() override;
    void Enter(bool value) override;
    void Exit() override;

  private:
    void continuePlay(bool value);
    void showLevel();
    void subscribe();
    void onGameplayEnded();
    void onCompleted();
    void onFailed();

    IGameStateMachine& _gameStateMachine;
    Services::StaticData::GameplayDataConfig* _gameplayData = nullptr;
    Services::Levels::ILevelService* _levelService;
    Services::InputControl::IInputService* _inputService;
    Services::UserInterface::LevelDisplay* _levelDisplay = nullptr;
    Services::Collectables::ICollectableService* _collectableService = nullptr;
    Tutorials::ITutorialService* _tutorialService = nullptr;
    Services::UserInterface::IPopupService* _popupService = nullptr;
    bool _isContinued = false;
    Services::Levels::LevelBase* _currentLevel = nullptr;
};

}  // namespace Quillon::Infrastructure::States
