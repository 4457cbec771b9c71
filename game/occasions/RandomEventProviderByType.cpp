/*
 * Picks an event in two steps, type then event, passing candidates between the helpers through one
 * scratch list, _filteredEvents, that a draw refills. The repetition handler is asked about the
 * type before the pool is searched, so a type it allows may still turn out to have no event.
 * Whichever branch finds the event, take removes it from the pool before it is returned.
 */
#include "game/occasions/RandomEventProviderByType.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/WeightedRandomSelector.h"
#include "game/events/Event.h"
#include "game/events/EventTypeProbability.h"

namespace Gameplay::Occasions {

using Events::Event;
using Events::EventStats;

RandomEventProviderByType::RandomEventProviderByType(Events::EventTypeProbability& eventProbability)
    : _eventProbability(eventProbability), _eventRepetitionHandler(eventProbability) {}

Event* RandomEventProviderByType::GetRandomEvent() {
    if (_possibleEvents.empty()) return nullptr;
    EventStats::EventType drawn = EventStats::EventType::Normal;
    if (!_eventProbability.GetRandomType(drawn)) {
        Engine::Log::Error("The event type table is empty: an event is drawn whatever its type");
        // The list may still hold the previous draw's candidates, and addUniformEvent only
        // appends, so without the clear front could return an old event.
        _filteredEvents.clear();
        addUniformEvent();
        return take(_filteredEvents.front());
    }
    const EventStats::EventType type = nextType(drawn);
    SelectEvents(type);
    if (_filteredEvents.empty()) {
        SelectEvents(alternativeType(type));
        if (_filteredEvents.empty()) addUniformEvent();
    }
    return take(WeightedRandomSelector::GetRandom(_filteredEvents));
}

void RandomEventProviderByType::Add(Event* availableEvent) {
    // Nulls are dropped here because SelectEvents dereferences every pooled pointer.
    if (availableEvent) _possibleEvents.push_back(availableEvent);
}

void RandomEventProviderByType::SelectEvents(EventStats::EventType eventType) {
    _filteredEvents.clear();
    for (Event* event : _possibleEvents)
        if (event->Stats().Type() == eventType) _filteredEvents.push_back(event);
}

EventStats::EventType RandomEventProviderByType::nextType(EventStats::EventType drawn) {
    if (_eventRepetitionHandler.CanTriggerEvent(drawn)) return drawn;
    EventStats::EventType other = drawn;
    // With no other type in the table, the drawn one is served past its limit.
    _eventProbability.GetRandomType(drawn, other);
    return other;
}

EventStats::EventType RandomEventProviderByType::alternativeType(EventStats::EventType missing) {
    _excludedTypes = {missing};
    EventStats::EventType second = missing;
    if (_eventProbability.GetRandomType(missing, second) && _eventRepetitionHandler.CanTriggerEvent(second))
        return second;
    // second still equals missing when the table gave no other type, and that type is already in
    // the list.
    if (second != missing) _excludedTypes.push_back(second);
    return _eventProbability.GetRemainingType(_excludedTypes);
}

void RandomEventProviderByType::addUniformEvent() {
    // The pool must not be empty, which GetRandomEvent checks first; three events give an index
    // from 0 to 2.
    const int index = Engine::Random::Range(0, static_cast<int>(_possibleEvents.size()));
    _filteredEvents.push_back(_possibleEvents[static_cast<std::size_t>(index)]);
}

Event* RandomEventProviderByType::take(Event* event) {
    // Only the first match goes, so an event added twice can be drawn once more.
    auto it = std::find(_possibleEvents.begin(), _possibleEvents.end(), event);
    if (it != _possibleEvents.end()) _possibleEvents.erase(it);
    return event;
}

}  // namespace Gameplay::Occasions
