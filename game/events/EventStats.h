#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "game/IWeightedChanceProvider.h"

namespace Gameplay::Events {

// How an event is served: Core events at the occasion's core placements, the other types from the
// random pool of their Stage (None events join no stage pool), drawn by ChanceWeight.
class EventStats : public IWeightedChanceProvider {
  public:
    enum class EventType { Core = 0, Normal = 1, Good = 2, Bad = 3 };
    enum class EventStage { None = 0, Preperation = 1, Celebration = 2 };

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

std::string ToString(EventStats::EventType value);
std::string ToString(EventStats::EventStage value);

}  // namespace Gameplay::Events

template <>
struct Engine::EnumNames<Gameplay::Events::EventStats::EventType> {
    static const std::vector<std::pair<std::string, Gameplay::Events::EventStats::EventType>>& Get();
};

template <>
struct Engine::EnumNames<Gameplay::Events::EventStats::EventStage> {
    static const std::vector<std::pair<std::string, Gameplay::Events::EventStats::EventStage>>& Get();
};
