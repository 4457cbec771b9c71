#pragma once

#include "engine/content/Fields.h"
#include "game/events/EventStats.h"

namespace Gameplay::Events {

// A row of the event-type table: a type's weight and how many times in a row it may come.
class EventTypeProbabilityData : public EventStats {
  public:
    int MaxRepeatingAmount() const { return _maxRepeatingAmount; }

    void Fields(Engine::FieldVisitor& f) {
        EventStats::Fields(f);
        f.Field("MaxRepeatingAmount", _maxRepeatingAmount);
    }

  private:
    int _maxRepeatingAmount = 3;
};

}  // namespace Gameplay::Events
