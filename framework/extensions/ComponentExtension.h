#pragma once

#include <type_traits>

#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}

namespace Quillon::Extensions {

// Copies components through the fields their classes declare (Fields, the content binding): what a
// class does not declare as a field, a copy does not carry. A copy is made only between components of
// exactly one class; any other pair gives nothing and changes nothing.
class ComponentExtension {
  public:
    // `comp` takes every declared field of `other` when both are exactly of the class T; answers `comp`
    // as a T, or null (nothing copied) when the classes differ.
    template <class T>
    static T* GetCopyOf(Engine::Component& comp, T& other) {
        static_assert(std::is_base_of_v<Engine::Component, T>);
        if (!copy(comp, other)) return nullptr;
        return static_cast<T*>(&comp);
    }

    // Adds to `object` a new component of `toAdd`'s own class holding a copy of its fields; it joins the
    // object with them (so it wakes with them). Null, with one log line, when that class cannot be made
    // by its name (it is not registered as a component type).
    template <class T>
    static T* AddComponent(Engine::GameObject& object, T& toAdd) {
        static_assert(std::is_base_of_v<Engine::Component, T>);
        return dynamic_cast<T*>(addCopy(object, toAdd));
    }

  private:
    static bool copy(Engine::Component& comp, Engine::Component& other);
    static Engine::Component* addCopy(Engine::GameObject& object, Engine::Component& toAdd);
};

}  // namespace Quillon::Extensions
