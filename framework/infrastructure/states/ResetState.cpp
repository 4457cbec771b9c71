/*
 * Carries the game from a finished level to the next load. Enter starts the curtain and
 * onBecomeBlack does the cleanup, then enters LoadState as its last step.
 */
#include "framework/infrastructure/states/ResetState.h"

#include "framework/infrastructure/states/IGameStateMachine.h"
#include "framework/infrastructure/states/LoadState.h"
#include "framework/services/IServiceLocator.h"
#include "framework/services/gameplay_objects/GameplayService.h"
#include "framework/services/levels/ILevelService.h"
#include "framework/services/user_interface/IPopupService.h"
#include "framework/services/user_interface/ITransitionCurtain.h"
#include "framework/services/user_interface/IUserInterfaceService.h"

namespace Quillon::Infrastructure::States {

ResetState::ResetState(IGameStateMachine& stateMachine, const Services::IServiceLocator& serviceLocator)
    : _stateMachine(stateMachine),
      _userInterfaceService(serviceLocator.GetSingle<Services::UserInterface::IUserInterfaceService>()),
      _levelService(serviceLocator.GetSingle<Services::Levels::ILevelService>()),
      _gameplayService(serviceLocator.GetSingle<Services::Gameplay::GameplayService>()) {}

void ResetState::Enter() {
    auto* curtain = _userInterfaceService ? _userInterfaceService->TransitionCurtain() : nullptr;
    // With no user interface service or no curtain, the same cleanup runs at once inside Enter, so
    // the game still moves on.
    if (!curtain) return onBecomeBlack();
    // The callback captures this, so the state object has to outlive the transition.
    curtain->Transition([this] { onBecomeBlack(); });
}

void ResetState::onBecomeBlack() {
    if (_userInterfaceService) _userInterfaceService->PopupService().CloseOpened(true);
    if (_levelService) _levelService->ResetLevel();
    if (_gameplayService) _gameplayService->Reset();
    // Must stay last: LoadState shows and loads a new level inside its Enter, and a reset after
    // that would hit the new level.
    _stateMachine.Enter<LoadState>();
}

}  // namespace Quillon::Infrastructure::States
