#pragma once

#include <functional>

#include "game/outcomes/OutcomeNode.h"

namespace Gameplay::Outcomes {

// The executable outcome. Each outcome kind derives it and plays its scene in Implement, invoking the
// final action exactly once when the scene is done.
class Outcome : public OutcomeNode {
  protected:
    virtual void Implement(std::function<void()> finalAction) = 0;
};

}  // namespace Gameplay::Outcomes
