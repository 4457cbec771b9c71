#pragma once

#include "engine/tween/Tween.h"
#include "game/characters/states/IdleStateBase.h"

namespace Gameplay::Characters {

// Standing around: after 5 to 12 s of real time the character wanders off to roam. (Not the
// application's idle state of the same name.)
class IdleState final : public States::IdleStateBase {
  public:
    static constexpr float MinimumWait = 5.0f;
    static constexpr float MaximumWait = 12.0f;

    using IdleStateBase::IdleStateBase;

    void Enter() override;
    void Exit() override;

  private:
    void StartMovement();

    Engine::Tween _timer;
};

}  // namespace Gameplay::Characters
