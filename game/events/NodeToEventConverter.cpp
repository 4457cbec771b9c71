/*
 * Sorts the event list through a copy that replaces the stored one when it is in order.
 */
#include "game/events/NodeToEventConverter.h"

#include <algorithm>

#include "game/events/NaturalStringComparer.h"

namespace Gameplay::Events {

void NodeToEventConverter::SortCoreEvents() {
    std::vector<Event*> sorted = events;
    auto isCore = [](const Event* e) { return e && e->Stats().Type() == EventStats::EventType::Core; };
    std::stable_sort(sorted.begin(), sorted.end(), [&isCore](const Event* a, const Event* b) {
        // Null entries count as non-core with an empty name, so they come right after the core
        // events.
        if (isCore(a) != isCore(b)) return isCore(a);
        const std::string none;
        return NaturalStringComparer::Compare(a ? a->Id() : none, b ? b->Id() : none) < 0;
    });
    events = std::move(sorted);
}

}  // namespace Gameplay::Events
