#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "game/events/EventStats.h"

namespace Gameplay::Events {

// A row of the event-type table: a type's weight and how many times in a row it may come.
class EventTypeProbabilityData : public EventStats {
  public:
    int MaxRepeatingAmount() const { return _maxRepeatingAmount; }
    // A limit below 0 allows no repeat, as 0 does: it reads as 0, and says so naming `field`.
    void ReadRepeatLimitSafely(const std::string& field) {
        if (_maxRepeatingAmount >= 0) return;
        Engine::Log::Error(field + ".MaxRepeatingAmount: is " + std::to_string(_maxRepeatingAmount) +
                           ": read as 0");
        _maxRepeatingAmount = 0;
    }

    void Fields(Engine::FieldVisitor& f) {
        EventStats::Fields(f);
        f.Field("MaxRepeatingAmount", _maxRepeatingAmount);
    }

  private:
    int _maxRepeatingAmount = 3;
};

}  // namespace Gameplay::Events
