#pragma once

#include "game/characters/states/IdleStateBase.h"

namespace Gameplay::Characters {

// Standing still where the character arrived: the agent is switched off on entry and stays off until
// another state switches it on (a finished turn does not).
class FreezeState final : public States::IdleStateBase {
  public:
    using IdleStateBase::IdleStateBase;

    void Enter() override;

  protected:
    void OnCompletedRotation() override {}
};

}  // namespace Gameplay::Characters
