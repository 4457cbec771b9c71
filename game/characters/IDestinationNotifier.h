#pragma once

#include "engine/core/Event.h"

namespace Gameplay::Characters {

// Tells its listeners that a walk has arrived; raised after the walker has entered its next state.
class IDestinationNotifier {
  public:
    virtual ~IDestinationNotifier() = default;
    virtual Engine::Event<>& OnMovedToDestenation() = 0;
};

}  // namespace Gameplay::Characters
