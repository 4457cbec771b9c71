#pragma once

#include "engine/core/Event.h"

namespace Quillon::Tutorials {

// One step of a tutorial. It raises OnCompleted when the player has done what it asks; Stop undoes
// whatever Start showed.
class ITutorialState {
  public:
    virtual ~ITutorialState() = default;

    Engine::Event<> OnCompleted;

    virtual void Start() = 0;
    virtual void Stop() = 0;
};

}  // namespace Quillon::Tutorials
