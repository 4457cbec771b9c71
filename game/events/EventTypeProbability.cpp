/*
 * Looks up the repetition limit of an event type in an authored list of rows.
 */
#include "game/events/EventTypeProbability.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Events::EventTypeProbability);

namespace Gameplay::Events {

int EventTypeProbability::GetMaxRepeatingAmount(EventStats::EventType eventType) {
    // The first row of a type wins, so later duplicates have no effect here.
    for (const auto& chance : eventChances)
        if (chance.Type() == eventType) return chance.MaxRepeatingAmount();
    Engine::Log::Error("EventType of " + ToString(eventType) + " wasn't added!");
    // Marks a type without a row, so callers must tell -1 apart from an authored limit.
    return -1;
}

void EventTypeProbability::Fields(Engine::FieldVisitor& f) {
    Engine::Bind(f, "eventChances", eventChances);
}

}  // namespace Gameplay::Events
