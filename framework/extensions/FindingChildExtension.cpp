/*
 * Searches a game object's descendants by exact name, recursively, and words the error line that
 * the typed lookup logs on a miss.
 */
#include "framework/extensions/FindingChildExtension.h"

#include "engine/core/Log.h"

namespace Quillon::Extensions {

Engine::Transform* FindingChildExtension::FindDeepChild(const Engine::Transform* parent,
                                                        const std::string& name) {
    if (!parent) return nullptr;
    const Engine::GameObject& object = parent->gameObject();
    // Every direct child is compared before any subtree is entered: with children A (which holds a
    // B) and B, a search for B gives the second child, not the one inside A.
    for (const auto& child : object.Children())
        if (child->Name() == name) return &child->transform();
    for (const auto& child : object.Children())
        if (Engine::Transform* found = FindDeepChild(&child->transform(), name)) return found;
    return nullptr;
}

void FindingChildExtension::logMiss(const Engine::Transform* parent, const std::string& name) {
    const std::string parentName = parent ? "'" + parent->gameObject().Name() + "'" : "null";
    Engine::Log::Error("FindDeepChild didn't find: '" + name + "' on GameObject: " + parentName);
}

}  // namespace Quillon::Extensions
