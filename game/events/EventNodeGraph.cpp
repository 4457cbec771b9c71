/*
 * Registers the event graph as an asset type.
 */
#include "game/events/EventNodeGraph.h"

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Asset, EventNodeGraph);
