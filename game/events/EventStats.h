#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "game/IWeightedChanceProvider.h"

namespace Gameplay::Events {

// EventStats::EventType and EventStats::EventStage, below.
#define GAMEPLAY_EVENT_TYPES(X) \
    X(Core, 0)                  \
    X(Normal, 1)                \
    X(Good, 2)                  \
    X(Bad, 3)
#define GAMEPLAY_EVENT_STAGES(X) \
    X(None, 0)                   \
    X(Preperation, 1)            \
    X(Celebration, 2)

// How an event is served: Core events at the occasion's core placements, the other types from the
// random pool of their Stage (None events join no stage pool), drawn by ChanceWeight.
class EventStats : public IWeightedChanceProvider {
  public:
    ENGINE_NAMED_MEMBER_ENUM(EventType, GAMEPLAY_EVENT_TYPES);
    ENGINE_NAMED_MEMBER_ENUM(EventStage, GAMEPLAY_EVENT_STAGES);

    EventType Type() const { return _type; }
    EventStage Stage() const { return _stage; }
    int ChanceWeight() const override { return _chanceWeight; }
    // A weight below 0 would take share from the others of its draw: it reads as 0 (never drawn behind
    // another), and says so naming `stats`, the field that holds these stats.
    void ReadWeightSafely(const std::string& stats);

    void Fields(Engine::FieldVisitor& f) {
        Engine::Bind(f, "Type", _type);
        Engine::Bind(f, "Stage", _stage);
        f.Field("ChanceWeight", _chanceWeight);
    }

  private:
    EventType _type = EventType::Normal;
    EventStage _stage = EventStage::None;
    int _chanceWeight = 100;
};

}  // namespace Gameplay::Events
