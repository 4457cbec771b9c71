#pragma once

#include "framework/infrastructure/states/OutcomeStateBase.h"
#include "game/user_interface/level_outcomes/fail/LevelFailPopup.h"

namespace Quillon::Services::Levels {
class ILevelService;
}

namespace Quillon::Infrastructure::States {

// A failed level: the publisher hears it and the fail popup opens. The saved number stays, so the same
// level is played again.
class FailState final
    : public OutcomeStateBase<::Gameplay::UserInterface::LevelOutcomes::Fail::LevelFailPopup> {
  public:
    FailState(IGameStateMachine& stateMachine, const Services::IServiceLocator& serviceLocator);

    void Enter() override;

  private:
    Services::Levels::ILevelService* _levelService;
};

}  // namespace Quillon::Infrastructure::States
