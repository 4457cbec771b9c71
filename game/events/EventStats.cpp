#include "game/events/EventStats.h"

namespace Gameplay::Events {

namespace {
template <class E>
std::string nameOf(E value) {
    for (const auto& [name, v] : Engine::EnumNames<E>::Get())
        if (v == value) return name;
    return std::to_string(static_cast<int>(value));
}
}  // namespace

std::string ToString(EventStats::EventType value) {
    return nameOf(value);
}
std::string ToString(EventStats::EventStage value) {
    return nameOf(value);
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
