/*
 * Fills a list by calling the supplied draw function, then lets callers read or extend it; the
 * events are held as bare pointers and not owned.
 */
#include "game/occasions/DebugEventContainer.h"

#include <algorithm>

namespace Gameplay::Occasions {

void DebugEventContainer::Setup(int totalEventAmount) {
    _events.clear();
    if (!_tryGetNextEventFunction) return;
    for (int i = 0; i < totalEventAmount; ++i) {
        Events::Event* event = nullptr;
        // A true answer with a null event also ends the drawing, so no null enters the list.
        if (!_tryGetNextEventFunction(event) || !event) break;
        _events.push_back(event);
    }
}

Events::Event* DebugEventContainer::GetEvent(int index) const {
    if (index < 0 || index >= EventAmount()) return nullptr;
    return _events[static_cast<std::size_t>(index)];
}

void DebugEventContainer::TryAdd(const std::vector<Events::Event*>& events) {
    for (Events::Event* event : events)
        if (event && std::find(_events.begin(), _events.end(), event) == _events.end())
            _events.push_back(event);
}

}  // namespace Gameplay::Occasions
