#include "framework/infrastructure/states/CompletionState.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Trace.h"
#include "engine/prefs/Preferences.h"
#include "engine/sdk/PublisherSdk.h"
#include "framework/extensions/IntExtension.h"
#include "framework/services/collectables/ICollectableService.h"
#include "framework/services/collectables/ICollectableWallet.h"
#include "framework/services/levels/ILevelControl.h"
#include "framework/services/levels/ILevelService.h"
#include "framework/services/levels/LevelBase.h"
#include "framework/services/session_data/ISessionDataService.h"
#include "game/levels/ILevelCompletionData.h"

namespace Quillon::Infrastructure::States {

CompletionState::CompletionState(IGameStateMachine& stateMachine,
                                 const Services::IServiceLocator& serviceLocator)
    : OutcomeStateBase(stateMachine, serviceLocator),
      _collectables(serviceLocator.GetSingle<Services::Collectables::ICollectableService>()),
      _levelService(serviceLocator.GetSingle<Services::Levels::ILevelService>()),
      _sessionDataService(serviceLocator.GetSingle<Services::SessionData::ISessionDataService>()) {}

void CompletionState::Enter() {
    const int level = _levelService ? _levelService->CurrentLevel() : 0;
    Engine::PublisherSdk::LevelCompleted(0, static_cast<std::int64_t>(level), {}, "");
    Engine::Trace::Record("level",
                          {{"level", static_cast<long long>(level)}, {"result", std::string("completed")}});
    OutcomeStateBase::Enter();
    // The level's reward is saved with the number of the next level, in one write: a game closed on the
    // card, before its count has shown the reward, keeps both. The card then shows what is saved already.
    Engine::Preferences::Batch oneWrite;
    if (auto* earnings = _collectables
                             ? _collectables->GetWallet(Services::Collectables::eResource::PlayerEarnings)
                             : nullptr)
        earnings->Bank(reward());
    if (_levelService) _levelService->LevelControl().Add();
    if (_sessionDataService) _sessionDataService->SetFistOpenCompletionState(true);
}

int CompletionState::reward() const {
    Services::Levels::LevelBase* level = _levelService ? _levelService->ActiveLevelEntity() : nullptr;
    const ::Gameplay::Levels::ILevelCompletionData* data = level ? level->LevelCompletionData() : nullptr;
    if (!data) return 0;
    // What the card counts: the budget left, then the happiness, each only when above 0.
    return Extensions::IntExtension::ClampedSum(std::max(0, data->GetBudgetBonus()),
                                                std::max(0, data->GetHappinessBonus()));
}

}  // namespace Quillon::Infrastructure::States
