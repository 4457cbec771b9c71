#pragma once

#include "game/characters/states/MovingState.h"

namespace Gameplay::Characters {

// A guest (or a stranger) walking in: on arrival it stands idle, and roams from there. Nobody hears its
// arrival.
class MoveToWeddingState final : public MovingState {
  public:
    using MovingState::MovingState;

  protected:
    void EnterNextState() override;
};

}  // namespace Gameplay::Characters
