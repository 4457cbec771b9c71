/*
 * Connects the start popup's play button to the move into gameplay. The constructor looks up each
 * service once and keeps null for a missing one, so every later use is guarded. Enter subscribes
 * startGame to the presenter's click event, and Exit takes the same subscription off again, both
 * through the popup stored on entry.
 */
#include "framework/infrastructure/states/IdleState.h"

#include "framework/infrastructure/states/ActiveGameplayState.h"
#include "framework/infrastructure/states/IGameStateMachine.h"
#include "framework/services/IServiceLocator.h"
#include "framework/services/collectables/ICollectableService.h"
#include "framework/services/collectables/ICollectableWallet.h"
#include "framework/services/user_interface/IHudService.h"
#include "framework/services/user_interface/IUserInterfaceService.h"
#include "framework/services/user_interface/SettingsButton.h"
#include "framework/tutorials/ITutorialService.h"
#include "game/user_interface/start_popup/IStartPresenter.h"
#include "game/user_interface/start_popup/PopupStart.h"

namespace Quillon::Infrastructure::States {

IdleState::IdleState(IGameStateMachine& gameStateMachine, const Services::IServiceLocator& serviceLocator)
    : _gameStateMachine(gameStateMachine) {
    if (auto* userInterface = serviceLocator.GetSingle<Services::UserInterface::IUserInterfaceService>())
        _settingsButton = userInterface->HudService().GetElement<Services::UserInterface::SettingsButton>();
    _tutorialService = serviceLocator.GetSingle<Tutorials::ITutorialService>();
    if (auto* collectables = serviceLocator.GetSingle<Services::Collectables::ICollectableService>())
        _wallet = collectables->GetWallet(Services::Collectables::eResource::PlayerEarnings);
}

// The popup is kept by address, not copied, so it has to stay alive until Exit, which reaches the
// presenter through it again.
void IdleState::Enter(::Gameplay::UserInterface::StartPopup::PopupStart& popupStart) {
    if (_wallet) _wallet->SetActive(true);
    _popupStart = &popupStart;
    if (auto* presenter = _popupStart->Presenter())
        presenter->OnPlayButtonClick.Add(*this, &IdleState::startGame);
    if (_tutorialService) _tutorialService->OnIdleState();
}

// Hides the settings button that LoadState showed before opening the popup. The earnings wallet is
// left as it is.
void IdleState::Exit() {
    if (_settingsButton) _settingsButton->SetActive(false);
    // Remove names the same object and method as the Add in Enter. A listener left behind would
    // make one click call startGame twice after the next visit.
    if (_popupStart)
        if (auto* presenter = _popupStart->Presenter())
            presenter->OnPlayButtonClick.Remove(*this, &IdleState::startGame);
    if (_tutorialService) _tutorialService->Reset();
}

void IdleState::startGame() {
    _gameStateMachine.Enter<ActiveGameplayState>();
}

}  // namespace Quillon::Infrastructure::States
