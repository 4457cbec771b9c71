#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "game/AuthoredNumber.h"
#include "game/events/EventStats.h"

namespace Gameplay::Events {

// A row of the event-type table: a type's weight and how many times in a row it may come.
class EventTypeProbabilityData : public EventStats {
  public:
    int MaxRepeatingAmount() const { return _maxRepeatingAmount; }
    // A limit below 0 allows no repeat, as 0 does: it reads as 0, and says so naming `field`.
    void ReadRepeatLimitSafely(const std::string& field) {
        ReadAsAtLeastZero(_maxRepeatingAmount, field + ".MaxRepeatingAmount");
    }

    void Fields(Engine::FieldVisitor& f) {
        EventStats::Fields(f);
        f.Field("MaxRepeatingAmount", _maxRepeatingAmount);
    }

  private:
    int _maxRepeatingAmount = 3;
};

}  // namespace Gameplay::Events
