/*
 * Runs one stretch of play, from entry to the level's end event. A plain entry fetches the active
 * level, starts it and subscribes to it; a continue entry reuses the level kept from the last
 * plain entry. The level then drives the flow by raising events, and its completed or failed event
 * makes the machine call Exit here before the next state enters. The services are looked up once,
 * and a null one just drops its part of the work.
 */
#include "framework/infrastructure/states/ActiveGameplayState.h"

#include <cstdint>

#include "engine/sdk/PublisherSdk.h"
#include "framework/infrastructure/states/CompletionState.h"
#include "framework/infrastructure/states/FailState.h"
#include "framework/infrastructure/states/IGameStateMachine.h"
#include "framework/services/IServiceLocator.h"
#include "framework/services/collectables/ICollectableService.h"
#include "framework/services/input_control/IInputService.h"
#include "framework/services/levels/ILevelService.h"
#include "framework/services/levels/LevelBase.h"
#include "framework/services/static_data/IGameStaticDataService.h"
#include "framework/services/user_interface/IHudService.h"
#include "framework/services/user_interface/IUserInterfaceService.h"
#include "framework/services/user_interface/LevelDisplay.h"
#include "framework/tutorials/ITutorialService.h"

namespace Quillon::Infrastructure::States {

// The pointers are fetched here and not refreshed later, so the services must be registered before
// the state is built.
ActiveGameplayState::ActiveGameplayState(IGameStateMachine& gameStateMachine,
                                         const Services::IServiceLocator& serviceLocator)
    : _gameStateMachine(gameStateMachine),
      _levelService(serviceLocator.GetSingle<Services::Levels::ILevelService>()),
      _inputService(serviceLocator.GetSingle<Services::InputControl::IInputService>()) {
    if (auto* userInterface = serviceLocator.GetSingle<Services::UserInterface::IUserInterfaceService>()) {
        _levelDisplay = userInterface->HudService().GetElement<Services::UserInterface::LevelDisplay>();
        _popupService = &userInterface->PopupService();
    }
    if (auto* staticData = serviceLocator.GetSingle<Services::StaticData::IGameStaticDataService>())
        _gameplayData = staticData->GamePlay();
    _collectableService = serviceLocator.GetSingle<Services::Collectables::ICollectableService>();
    _tutorialService = serviceLocator.GetSingle<Tutorials::ITutorialService>();
}

void ActiveGameplayState::Enter() {
    const int level = _levelService ? _levelService->CurrentLevel() : 0;
    Engine::PublisherSdk::LevelStarted(0, static_cast<std::int64_t>(level), {}, "");
    if (_collectableService)
        _collectableService->SetActiveWallet(Services::Collectables::eResource::PlayerEarnings, false);
    if (_inputService) _inputService->SetActive(true);
    _isContinued = false;
    // Exit does not clear this pointer, because a later continue entry needs it.
    _currentLevel = _levelService ? _levelService->ActiveLevelEntity() : nullptr;
    // The level starts before the subscriptions are made, so an end event raised inside OnStart
    // would not reach this state.
    if (_currentLevel) _currentLevel->OnStart(_popupService);
    showLevel();
    subscribe();
    if (_tutorialService) _tutorialService->OnActiveState();
}

// True alone is not enough: Enter(true) before a plain entry has found a level has nothing to
// resume and falls through to a plain start, as Enter(false) does.
void ActiveGameplayState::Enter(bool value) {
    if (value && _currentLevel) return continuePlay(value);
    Enter();
}

void ActiveGameplayState::Exit() {
    if (_inputService) _inputService->SetActive(false);
    if (_levelDisplay) _levelDisplay->SetActive(false);
    if (_currentLevel) {
        // These three removals must mirror subscribe; a handler left in would be added again when
        // the same level is entered once more.
        _currentLevel->OnGameplayEnded.Remove(*this, &ActiveGameplayState::onGameplayEnded);
        _currentLevel->OnCompleted.Remove(*this, &ActiveGameplayState::onCompleted);
        _currentLevel->OnFailed.Remove(*this, &ActiveGameplayState::onFailed);
    }
    if (_tutorialService) _tutorialService->Reset();
}

// Leaving for the fail-with-continue offer took input away; the level goes on, so it comes back.
void ActiveGameplayState::continuePlay(bool value) {
    _isContinued = value;
    if (_inputService) _inputService->SetActive(true);
    _currentLevel->OnContinue();
    showLevel();
    subscribe();
}

void ActiveGameplayState::showLevel() {
    if (!_levelDisplay) return;
    _levelDisplay->SetActive(true);
    if (_levelService) _levelDisplay->UpdateLevel(_levelService->CurrentLevel());
}

void ActiveGameplayState::subscribe() {
    if (!_currentLevel) return;
    _currentLevel->OnGameplayEnded.Add(*this, &ActiveGameplayState::onGameplayEnded);
    _currentLevel->OnCompleted.Add(*this, &ActiveGameplayState::onCompleted);
    _currentLevel->OnFailed.Add(*this, &ActiveGameplayState::onFailed);
}

// Only input stops here; the state stays active until the level reports completed or failed.
void ActiveGameplayState::onGameplayEnded() {
    if (_inputService) _inputService->SetActive(false);
}

void ActiveGameplayState::onCompleted() {
    // The switch runs inside the level's own event: Exit removes this handler while OnCompleted is
    // still being raised.
    _gameStateMachine.Enter<CompletionState>();
}

void ActiveGameplayState::onFailed() {
    _gameStateMachine.Enter<FailState>();
}

}  // namespace Quillon::Infrastructure::States
