#pragma once

#include "engine/scene/GameObject.h"

namespace Quillon::Extensions {

// Finds the first component of class T on an object or among its descendants that are switched on
// themselves, depth first, whatever the object's own switch and its parents': the authored lookup of
// "the first T on the object or its active descendants", which runs while a popup is still switched off.
template <class T>
T* FindInActiveChildren(const Engine::GameObject& object) {
    if (T* component = object.GetComponent<T>()) return component;
    for (const auto& child : object.Children())
        if (child->ActiveSelf())
            if (T* component = FindInActiveChildren<T>(*child)) return component;
    return nullptr;
}

}  // namespace Quillon::Extensions
