#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "game/events/Event.h"
#include "game/events/IEventProvider.h"

namespace Gameplay::Events {

// The ordered list of every event of the game. Its stored order is the order in which core events are
// queued for play and in which start-up prepares the outcomes.
class NodeToEventConverter : public IEventProvider {
  public:
    int Amount() const override { return static_cast<int>(events.size()); }
    const std::vector<Event*>& Events() const override { return events; }

    // Reorders the list: core events first, then by the events' names in natural order.
    void SortCoreEvents();

    void Fields(Engine::FieldVisitor& f) { Engine::BindRefs(f, "events", events); }

  private:
    std::vector<Event*> events;
};

}  // namespace Gameplay::Events
