/*
 * Searches components in their stored order, keeping GameObject's definition out of the binding
 * templates.
 */
#include "engine/content/Fields.h"

#include "engine/scene/GameObject.h"

namespace Engine {

Component* FindComponent(GameObject& object, bool (*matches)(Component&)) {
    for (const auto& component : object.Components())
        if (matches(*component)) return component.get();
    return nullptr;
}

}  // namespace Engine
