/*
 * Reports a finished level, lets the base class open the outcome, and then advances the progress.
 */
#include "framework/infrastructure/states/CompletionState.h"

#include <cstdint>

#include "engine/core/Trace.h"
#include "engine/sdk/PublisherSdk.h"
#include "framework/services/levels/ILevelControl.h"
#include "framework/services/levels/ILevelService.h"
#include "framework/services/session_data/ISessionDataService.h"

namespace Quillon::Infrastructure::States {

CompletionState::CompletionState(IGameStateMachine& stateMachine,
                                 const Services::IServiceLocator& serviceLocator)
    : OutcomeStateBase(stateMachine, serviceLocator),
      _levelService(serviceLocator.GetSingle<Services::Levels::ILevelService>()),
      _sessionDataService(serviceLocator.GetSingle<Services::SessionData::ISessionDataService>()) {}

void CompletionState::Enter() {
    // Read once, before Add below: if the current level is 7, the notice and the trace both carry
    // 7. Without a level service they carry 0.
    const int level = _levelService ? _levelService->CurrentLevel() : 0;
    Engine::PublisherSdk::LevelCompleted(0, static_cast<std::int64_t>(level), {}, "");
    Engine::Trace::Record("level",
                          {{"level", static_cast<long long>(level)}, {"result", std::string("completed")}});
    // Runs before Add, so whatever the popup reads from the level service on opening still shows
    // the number just played.
    OutcomeStateBase::Enter();
    if (_levelService) _levelService->LevelControl().Add();
    if (_sessionDataService) _sessionDataService->SetFistOpenCompletionState(true);
}

}  // namespace Quillon::Infrastructure::States
