/*
 * Declares the state between loading and play, which is entered with a reference to the start
 * popup and holds non-owning pointers to what it shows, hides or notifies.
 */
#pragma once

#include "framework/infrastructure/states/IParameterizedState.h"

namespace Quillon::Services {
class IServiceLocator;
}
namespace Quillon::Services::Collectables {
class ICollectableWallet;
}
namespace Quillon::Services::UserInterface {
class SettingsButton;
}
namespace Quillon::Tutorials {
class ITutorialService;
}
namespace Gameplay::UserInterface::StartPopup {
class PopupStart;
}

namespace Quillon::Infrastructure::States {

class IGameStateMachine;

// Waits on the start popup, with the earnings wallet shown, until its play button starts the level.
class IdleState final : public IParameterizedState<::Gameplay::UserInterface::StartPopup::PopupStart&> {
  public:
    IdleState(IGameStateMachine& gameStateMachine, const Services::IServiceLocator& serviceLocator);

    // The caller keeps ownership of the popup; LoadState passes it from inside the popup's opening
    // action.
    void Enter(::Gameplay::UserInterface::StartPopup::PopupStart& popupStart) override;
    void Exit() override;

  private:
    void startGame();

    IGameStateMachine& _gameStateMachine;
    // This pointer and the two below are set once in the constructor and stay null when their
    // service is missing.
    Services::UserInterface::SettingsButton* _settingsButton = nullptr;
    Tutorials::ITutorialService* _tutorialService = nullptr;
    Services::Collectables::ICollectableWallet* _wallet = nullptr;
    ::Gameplay::UserInterface::StartPopup::PopupStart* _popupStart = nullptr;
};

}  // namespace Quillon::Infrastructure::States
