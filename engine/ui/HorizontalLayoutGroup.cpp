/*
 * Registers the row layout as a component; LayoutGroup does the arranging.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Component, Engine::HorizontalLayoutGroup);
