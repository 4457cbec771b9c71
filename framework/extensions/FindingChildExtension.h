#pragma once

#include <string>
#include <type_traits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Quillon::Extensions {

// Finds a named descendant, inactive objects included: a direct child of that name wins over anything
// deeper; otherwise each child's subtree is searched in child order with the same rule, and the first
// hit is taken.
class FindingChildExtension {
  public:
    // The descendant's transform, or null (also with no parent).
    static Engine::Transform* FindDeepChild(const Engine::Transform* parent, const std::string& name);

    // The descendant itself (T = GameObject or Transform) or its first component of class T. On a miss,
    // and with no parent, one line goes to the error log and the result is null.
    template <class T>
    static T* FindDeepChild(const Engine::Transform* parent, const std::string& name) {
        Engine::Transform* found = FindDeepChild(parent, name);
        T* result = nullptr;
        if (found) {
            if constexpr (std::is_same_v<T, Engine::GameObject>)
                result = &found->gameObject();
            else if constexpr (std::is_same_v<T, Engine::Transform>)
                result = found;
            else
                result = found->gameObject().template GetComponent<T>();
        }
        if (!result) logMiss(parent, name);
        return result;
    }

    template <class T>
    static T* FindDeepChild(const Engine::Transform& parent, const std::string& name) {
        return FindDeepChild<T>(&parent, name);
    }
    static Engine::Transform* FindDeepChild(const Engine::Transform& parent, const std::string& name) {
        return FindDeepChild(&parent, name);
    }

  private:
    static void logMiss(const Engine::Transform* parent, const std::string& name);
};

}  // namespace Quillon::Extensions
