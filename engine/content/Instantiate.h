#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/content/Prefab.h"
#include "engine/scene/GameObject.h"

namespace Engine {

// Makes a live copy of an object built from content (a prefab's template, or an object of the scene file)
// and adds it under `parent`. The copy is built again from the authored description, not from the
// original's current state, and keeps the authored name. References inside the copied tree that point into
// the original tree resolve to the copy's own objects; other object references resolve in the parent's
// scene, asset references against the loaded content. The copy is validated before it joins the parent,
// so it wakes (when the parent's scene runs and it is active) with its references wired. Null, with one
// log line, for an object made in code.
GameObject* Instantiate(const GameObject& original, GameObject& parent);
GameObject* Instantiate(const Prefab& prefab, GameObject& parent);

// A copy of the component's object; answers the copy's component in the original's place.
template <class T>
T* Instantiate(const T& original, GameObject& parent) {
    static_assert(std::is_base_of_v<Component, T>);
    const auto& components = original.gameObject().Components();
    GameObject* copy = Instantiate(original.gameObject(), parent);
    if (!copy) return nullptr;
    for (std::size_t i = 0; i < components.size() && i < copy->Components().size(); ++i)
        if (components[i].get() == &original) return dynamic_cast<T*>(copy->Components()[i].get());
    return copy->GetComponent<T>();
}

}  // namespace Engine
