#pragma once

#include <optional>

#include "game/events/EventStats.h"

namespace Gameplay::Events {
class IEventRepetitionPolicy;
}

namespace Gameplay::Occasions {

// Counts how many times in a row one event type has been allowed and refuses it once the policy's limit
// is reached. Every allowed answer counts as a use; a refusal changes nothing, so a refused type stays
// the last one and is refused again until another type is allowed.
class EventRepetitionHandler {
  public:
    explicit EventRepetitionHandler(Events::IEventRepetitionPolicy& eventRepetitionPolicy)
        : _eventRepetitionPolicy(eventRepetitionPolicy) {}

    bool CanTriggerEvent(Events::EventStats::EventType eventType);

  private:
    Events::IEventRepetitionPolicy& _eventRepetitionPolicy;
    int _repetitionCount = 0;
    std::optional<Events::EventStats::EventType> _lastEventType;
};

}  // namespace Gameplay::Occasions
