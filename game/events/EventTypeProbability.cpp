/*
 * Picks event types by weighted chance from an authored table and answers how often a type may
 * repeat. Plain draws use the full table; draws with an exclusion go through a second list that
 * FilterExcludedType rebuilds and GetRandomFilteredType reads, so the filtering has to come first.
 * After loading, each row's weight and repeat limit go through their own checks.
 */
#include "game/events/EventTypeProbability.h"

#include <algorithm>
#include <string>

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "game/AuthoredNumber.h"
#include "game/WeightedRandomSelector.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Events::EventTypeProbability);

namespace Gameplay::Events {

namespace {

// On false `type` keeps whatever the caller had in it, so the result must be tested before the
// type is used.
bool drawType(const std::vector<EventTypeProbabilityData>& rows, EventStats::EventType& type) {
    if (rows.empty()) return false;
    const EventTypeProbabilityData* row = WeightedRandomSelector::GetRandom(rows);
    if (!row) return false;
    type = row->Type();
    return true;
}

}  // namespace

int EventTypeProbability::GetMaxRepeatingAmount(EventStats::EventType eventType) {
    for (const auto& chance : eventChances)
        if (chance.Type() == eventType) return chance.MaxRepeatingAmount();
    Engine::Log::Error("EventType of " + ToString(eventType) + " wasn't added!");
    return -1;
}

bool EventTypeProbability::GetRandomType(EventStats::EventType& type) const {
    return drawType(eventChances, type);
}

bool EventTypeProbability::GetRandomType(EventStats::EventType excludedType, EventStats::EventType& type) {
    FilterExcludedType(excludedType);
    return GetRandomFilteredType(type);
}

void EventTypeProbability::FilterExcludedType(EventStats::EventType excludedType) {
    _filteredChances.clear();
    for (const auto& chance : eventChances)
        if (chance.Type() != excludedType) _filteredChances.push_back(chance);
}

bool EventTypeProbability::GetRandomFilteredType(EventStats::EventType& type) const {
    return drawType(_filteredChances, type);
}

// Weights play no part: with rows A, B, C and A excluded it answers B even if C weighs more. An
// empty table also ends in Core.
EventStats::EventType EventTypeProbability::GetRemainingType(
    const std::vector<EventStats::EventType>& excludedTypes) const {
    for (const auto& chance : eventChances)
        if (std::find(excludedTypes.begin(), excludedTypes.end(), chance.Type()) == excludedTypes.end())
            return chance.Type();
    return EventStats::EventType::Core;
}

void EventTypeProbability::Fields(Engine::FieldVisitor& f) {
    Engine::Bind(f, "eventChances", eventChances);
}

void EventTypeProbability::OnAfterLoad() {
    const std::string file = AuthoredFile(*this);
    for (std::size_t i = 0; i < eventChances.size(); ++i) {
        // The label names the exact row: the third one reads 'eventChances[2]' after the file
        // name, and the repeat limit adds '.MaxRepeatingAmount'.
        const std::string row = file + ": eventChances[" + std::to_string(i) + "]";
        eventChances[i].ReadWeightSafely(row);
        eventChances[i].ReadRepeatLimitSafely(row);
    }
}

}  // namespace Gameplay::Events
