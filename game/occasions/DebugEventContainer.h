#pragma once

#include <vector>

#include "game/occasions/TryGetNextEventDelegate.h"

namespace Gameplay::Occasions {

// The event sequence of a debug play, drawn in advance: Setup asks the selection for up to the
// occasion's event amount and keeps what it gave, in order, stopping at the first miss. So the sequence
// may be shorter than the amount; an index outside it answers no event.
class DebugEventContainer {
  public:
    explicit DebugEventContainer(TryGetNextEventDelegate tryGetNextEventFunction)
        : _tryGetNextEventFunction(std::move(tryGetNextEventFunction)) {}

    void Setup(int totalEventAmount);
    // The drawn event at the index, or null outside the sequence.
    Events::Event* GetEvent(int index) const;
    // Appends each event the sequence does not hold yet.
    void TryAdd(const std::vector<Events::Event*>& events);
    int EventAmount() const { return static_cast<int>(_events.size()); }

  private:
    TryGetNextEventDelegate _tryGetNextEventFunction;
    std::vector<Events::Event*> _events;
};

}  // namespace Gameplay::Occasions
