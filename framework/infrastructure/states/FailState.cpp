/*
 * Reports a failed level to the publisher and the trace, then leaves the popup to the base class.
 */
#include "framework/infrastructure/states/FailState.h"

#include <cstdint>

#include "engine/core/Trace.h"
#include "engine/sdk/PublisherSdk.h"
#include "framework/services/levels/ILevelService.h"

namespace Quillon::Infrastructure::States {

FailState::FailState(IGameStateMachine& stateMachine, const Services::IServiceLocator& serviceLocator)
    : OutcomeStateBase(stateMachine, serviceLocator),
      _levelService(serviceLocator.GetSingle<Services::Levels::ILevelService>()) {}

void FailState::Enter() {
    // The number is read but not advanced here, so failing level 7 reports 7 and keeps 7 as the
    // current level. Without a level service the report carries 0.
    const int level = _levelService ? _levelService->CurrentLevel() : 0;
    Engine::PublisherSdk::LevelFailed(0, static_cast<std::int64_t>(level), {}, "");
    Engine::Trace::Record("level",
                          {{"level", static_cast<long long>(level)}, {"result", std::string("failed")}});
    OutcomeStateBase::Enter();
}

}  // namespace Quillon::Infrastructure::States
