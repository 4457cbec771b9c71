#pragma once

#include <vector>

#include "game/events/EventStats.h"
#include "game/occasions/EventRepetitionHandler.h"
#include "game/occasions/IRandomEventProvider.h"

namespace Gameplay::Events {
class EventTypeProbability;
}

namespace Gameplay::Occasions {

// A random pool that draws an event type first, then an event of that type. The steps of a draw:
// 1. a weighted type from the type table; when the repetition handler refuses it (it came too often in
//    a row), a weighted type among the other rows instead, with no second check;
// 2. the pool's events of that type;
// 3. none: a weighted type among the rows other than the first, checked once more; refused, the first
//    row whose type was not tried (Core when every row's type was); still no event of it: one event of
//    the pool chosen uniformly;
// 4. a weighted draw among those events, taken out of the pool.
// Every event joins the pool whatever its stage. An empty pool draws nothing; an empty type table (one
// line) draws uniformly from the pool, and a table of one type serves that type past its limit.
class RandomEventProviderByType final : public IRandomEventProvider {
  public:
    explicit RandomEventProviderByType(Events::EventTypeProbability& eventProbability);

    int PossibleEventAmount() const override { return static_cast<int>(_possibleEvents.size()); }
    Events::Event* GetRandomEvent() override;
    void Add(Events::Event* availableEvent) override;
    // Empties the pool; the repetition count goes on.
    void Reset() override { _possibleEvents.clear(); }

    // The filtered events become the pool's events of that type, in pool order.
    void SelectEvents(Events::EventStats::EventType eventType);

  private:
    Events::EventStats::EventType nextType(Events::EventStats::EventType drawn);
    Events::EventStats::EventType alternativeType(Events::EventStats::EventType missing);
    void addUniformEvent();
    Events::Event* take(Events::Event* event);

    Events::EventTypeProbability& _eventProbability;
    EventRepetitionHandler _eventRepetitionHandler;
    std::vector<Events::Event*> _possibleEvents;
    std::vector<Events::Event*> _filteredEvents;
    std::vector<Events::EventStats::EventType> _excludedTypes;
};

}  // namespace Gameplay::Occasions
