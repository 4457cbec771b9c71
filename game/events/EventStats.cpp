#include "game/events/EventStats.h"

#include "game/AuthoredNumber.h"

namespace Gameplay::Events {

void EventStats::ReadWeightSafely(const std::string& stats) {
    ReadAsAtLeastZero(_chanceWeight, stats + ".ChanceWeight");
}

std::string ToString(EventStats::EventType value) {
    return Engine::EnumName(value);
}
std::string ToString(EventStats::EventStage value) {
    return Engine::EnumName(value);
}

}  // namespace Gameplay::Events

const std::vector<std::pair<std::string, Gameplay::Events::EventStats::EventType>>&
Engine::EnumNames<Gameplay::Events::EventStats::EventType>::Get() {
    using Type = Gameplay::Events::EventStats::EventType;
    static const std::vector<std::pair<std::string, Type>> names = {
        {"Core", Type::Core},
        {"Normal", Type::Normal},
        {"Good", Type::Good},
        {"Bad", Type::Bad},
    };
    return names;
}

const std::vector<std::pair<std::string, Gameplay::Events::EventStats::EventStage>>&
Engine::EnumNames<Gameplay::Events::EventStats::EventStage>::Get() {
    using Stage = Gameplay::Events::EventStats::EventStage;
    static const std::vector<std::pair<std::string, Stage>> names = {
        {"None", Stage::None},
        {"Preperation", Stage::Preperation},
        {"Celebration", Stage::Celebration},
    };
    return names;
}
