#pragma once

#include "framework/infrastructure/states/OutcomeStateBase.h"
#include "game/user_interface/level_outcomes/completion/LevelCompletionPopup.h"

namespace Quillon::Services::Collectables {
class ICollectableService;
}
namespace Quillon::Services::Levels {
class ILevelService;
}
namespace Quillon::Services::SessionData {
class ISessionDataService;
}

namespace Quillon::Infrastructure::States {

// A completed level: the publisher hears it with the number just played, the completion popup opens, and
// only then, in one write, the level's reward is banked in the earnings wallet, the saved number moves on
// and the session remembers that the next start follows a completion. The popup's count and flight then
// show a reward that is saved already.
class CompletionState final
    : public OutcomeStateBase<::Gameplay::UserInterface::LevelOutcomes::Completion::LevelCompletionPopup> {
  public:
    CompletionState(IGameStateMachine& stateMachine, const Services::IServiceLocator& serviceLocator);

    void Enter() override;

  private:
    int reward() const;

    Services::Collectables::ICollectableService* _collectables;
    Services::Levels::ILevelService* _levelService;
    Services::SessionData::ISessionDataService* _sessionDataService;
};

}  // namespace Quillon::Infrastructure::States
