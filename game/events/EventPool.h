#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "game/events/NodeToEventConverter.h"

namespace Gameplay::Events {

class Event;
class EventTypeProbability;

// The game's events: the ordered list of every event, a debug list that, when not empty, is served in
// turn in place of the normal selection, and the event-type table of the by-type provider.
class EventPool final : public Engine::Asset {
  public:
    EventTypeProbability* EventTypeChance() const { return eventTypeChance; }
    const IEventProvider& EventProvider() const { return nodeToEventConverter; }
    const std::vector<Event*>& DebugEvents() const { return debugEvents; }

    void Fields(Engine::FieldVisitor& f) override;

  private:
    EventTypeProbability* eventTypeChance = nullptr;
    std::vector<Event*> debugEvents;
    NodeToEventConverter nodeToEventConverter;
};

}  // namespace Gameplay::Events
