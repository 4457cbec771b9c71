/*
 * Brings up the next level and chooses how play begins. Enter hides the event budget, asks the
 * level service for a level and loads it with the HUD's event counter. It then goes straight to
 * ActiveGameplayState or opens the start popup, whose opening action hands over to IdleState. Both
 * routes switch state from inside Enter, so nothing that belongs to loading may follow the switch.
 */
#include "framework/infrastructure/states/LoadState.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/infrastructure/states/ActiveGameplayState.h"
#include "framework/infrastructure/states/IGameStateMachine.h"
#include "framework/infrastructure/states/IdleState.h"
#include "framework/services/IServiceLocator.h"
#include "framework/services/collectables/ICollectableService.h"
#include "framework/services/collectables/ICollectableWallet.h"
#include "framework/services/levels/ILevelService.h"
#include "framework/services/levels/LevelBase.h"
#include "framework/services/session_data/ISessionDataService.h"
#include "framework/services/user_interface/IHudService.h"
#include "framework/services/user_interface/IPopupService.h"
#include "framework/services/user_interface/IUserInterfaceService.h"
#include "framework/services/user_interface/SettingsButton.h"
#include "game/occasions/OccasionData.h"
#include "game/user_interface/EventCounterDisplay.h"
#include "game/user_interface/start_popup/IStartPresenter.h"
#include "game/user_interface/start_popup/PopupStart.h"

namespace Quillon::Infrastructure::States {

using Gameplay::UserInterface::StartPopup::PopupStart;

LoadState::LoadState(IGameStateMachine& stateMachine, const Services::IServiceLocator& serviceLocator)
    : _stateMachine(stateMachine),
      _levelService(serviceLocator.GetSingle<Services::Levels::ILevelService>()),
      _userInterfaceService(serviceLocator.GetSingle<Services::UserInterface::IUserInterfaceService>()),
      _sessionDataService(serviceLocator.GetSingle<Services::SessionData::ISessionDataService>()) {
    // Only the event budget wallet is needed here; without a collectable service it stays null and
    // Enter skips it.
    if (auto* collectables = serviceLocator.GetSingle<Services::Collectables::ICollectableService>())
        _wallet = collectables->GetWallet(Services::Collectables::eResource::EventBudget);
}

void LoadState::Enter() {
    if (_wallet) _wallet->SetActive(false);

    ::Gameplay::Occasions::OccasionData occasionData;
    if (!_levelService) Engine::Log::Error("LoadState: the scene has no LevelProvider: no level can start");
    // A missing service and a service that returns no level both give null here, so the single
    // check below covers both cases.
    Services::Levels::LevelBase* level = _levelService ? _levelService->ShowLevel(occasionData) : nullptr;
    if (!level) {
        Engine::Application::Quit(1);  // nothing would ever leave this state: the run ends, not stalls
        return;
    }

    ::Gameplay::UserInterface::EventCounterDisplay* eventCounterDisplay = nullptr;
    if (_userInterfaceService)
        eventCounterDisplay =
            _userInterfaceService->HudService().GetElement<::Gameplay::UserInterface::EventCounterDisplay>();
    // The counter may be null when there is no user interface service. The occasionData given to
    // ShowLevel is the same object passed on here, so the two calls keep this order.
    level->OnLoad(eventCounterDisplay, occasionData);

    if (_sessionDataService && _sessionDataService->SkipStartMenu()) {
        // Cleared before the switch so that the skip counts once: the next time this state is
        // entered, the start popup opens again. This route also leaves the settings button
        // untouched.
        _sessionDataService->SetSkipStartMenu(false);
        _stateMachine.Enter<ActiveGameplayState>();
        return;
    }

    if (!_userInterfaceService) return;
    if (auto* settingsButton =
            _userInterfaceService->HudService().GetElement<Services::UserInterface::SettingsButton>())
        settingsButton->SetActive(true);
    // _levelService can't be null here, because a level was obtained from it above. The number is
    // captured by value, since the local is gone once Enter returns.
    const int currentLevel = _levelService->CurrentLevel();
    _userInterfaceService->PopupService().OpenWithAction<PopupStart>([this, currentLevel](PopupStart& popup) {
        // The presenter is set up before IdleState subscribes to it. PopupStart& is spelled out to
        // match the argument type IdleState is declared with, so the popup itself is passed.
        if (auto* presenter = popup.Presenter()) presenter->Setup(currentLevel, _sessionDataService);
        _stateMachine.Enter<IdleState, PopupStart&>(popup);
    });
}

}  // namespace Quillon::Infrastructure::States
