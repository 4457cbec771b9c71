#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "game/events/EventTypeProbabilityData.h"
#include "game/events/IEventRepetitionPolicy.h"

namespace Gameplay::Events {

// The event-type table of the event pool: a weight and a repetition limit per type, read only by the
// by-type event provider.
class EventTypeProbability final : public Engine::Asset, public IEventRepetitionPolicy {
  public:
    int GetMaxRepeatingAmount(EventStats::EventType eventType) override;

    void Fields(Engine::FieldVisitor& f) override;

  private:
    std::vector<EventTypeProbabilityData> eventChances;
    // Built at first use.
    std::vector<EventTypeProbabilityData> _filteredChances;
};

}  // namespace Gameplay::Events
