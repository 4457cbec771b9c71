#pragma once

#include "game/events/EventStats.h"

namespace Gameplay::Events {

// How many times in a row an event type may be served.
class IEventRepetitionPolicy {
  public:
    virtual ~IEventRepetitionPolicy() = default;

    virtual int GetMaxRepeatingAmount(EventStats::EventType eventType) = 0;
};

}  // namespace Gameplay::Events
