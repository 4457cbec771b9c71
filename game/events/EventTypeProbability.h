#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "game/events/EventTypeProbabilityData.h"
#include "game/events/IEventRepetitionPolicy.h"

namespace Gameplay::Events {

// The event-type table of the event pool: a weight and a repetition limit per type, read only by the
// by-type event provider. Draws are weighted by ChanceWeight over the rows in authored order; a row list
// with nothing to draw from answers no type. The filtered rows are the table without one type, kept
// from the last filtering for the draw that follows it.
class EventTypeProbability final : public Engine::Asset, public IEventRepetitionPolicy {
  public:
    // The limit of the first row of that type; a type with no row is logged and answers -1, so it is
    // refused whenever it would repeat.
    int GetMaxRepeatingAmount(EventStats::EventType eventType) override;

    // A weighted draw over every row; false when the table is empty.
    bool GetRandomType(EventStats::EventType& type) const;
    // A weighted draw over the rows of every other type; false when no other type has a row.
    bool GetRandomType(EventStats::EventType excludedType, EventStats::EventType& type);
    // The filtered rows become the rows whose type differs from `excludedType`, in authored order.
    void FilterExcludedType(EventStats::EventType excludedType);
    // A weighted draw over the filtered rows; false when they are empty.
    bool GetRandomFilteredType(EventStats::EventType& type) const;
    // The type of the first row that the list does not hold; Core when it holds every row's type.
    EventStats::EventType GetRemainingType(const std::vector<EventStats::EventType>& excludedTypes) const;

    void Fields(Engine::FieldVisitor& f) override;
    void OnAfterLoad() override;

  private:
    std::vector<EventTypeProbabilityData> eventChances;
    std::vector<EventTypeProbabilityData> _filteredChances;
};

}  // namespace Gameplay::Events
