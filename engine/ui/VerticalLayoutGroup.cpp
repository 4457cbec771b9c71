/*
 * Registers the vertical layout group as a component type.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Component, Engine::VerticalLayoutGroup);
