/*
 * Registers the event pool asset and binds its content. The probability table and debug events are
 * references to other assets, while the converter is a member bound in place.
 */
#include "game/events/EventPool.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "game/events/Event.h"
#include "game/events/EventTypeProbability.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Events::EventPool);

namespace Gameplay::Events {

void EventPool::Fields(Engine::FieldVisitor& f) {
    Engine::BindRef(f, "eventTypeChance", eventTypeChance);
    Engine::BindRefs(f, "debugEvents", debugEvents);
    Engine::Bind(f, "nodeToEventConverter", nodeToEventConverter);
}

}  // namespace Gameplay::Events
