#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Component;
class GameObject;

// One of the scene's per-frame calls (Update, FixedUpdate, resuming routines), made on the components
// that take it, in scene order: roots in order, each object's components before its children, children
// in order, skipping what is not active and enabled. The components that take the call are listed once
// and the list is kept while the tree's shape stays the same (GameObject::ShapeVersion) and no component
// starts its first routine, so a frame touches only them and not every object of the scene.
//
// The rule a reader would not guess: a call that changes the tree's shape mid-walk (an object made,
// moved or destroyed, a component added) makes the rest of that walk follow the live tree from where it
// stands, exactly as a walk of the tree itself would: what is added later in scene order is reached,
// what was passed is not, and the positions of the objects being walked are kept by index.
class ComponentWalk {
  public:
    enum class Call { Update, FixedUpdate, ResumeRoutines };

    explicit ComponentWalk(Call call) : m_call(call) {}

    void Run(const std::vector<std::unique_ptr<GameObject>>& roots);

  private:
    // An object on the way to a listed component, where the list found it: its parent's node (or -1
    // for a root) and its index among its parent's children (or the roots).
    struct Node {
        GameObject* object;
        int parent;
        std::size_t index;
    };
    struct Entry {
        Component* component;
        int node;
        std::size_t index;  // among its object's components
    };

    bool takes(const Component& component) const;
    void call(Component& component) const;
    void rebuild(const std::vector<std::unique_ptr<GameObject>>& roots);
    void list(GameObject& object, std::size_t index);
    // The node of the object being listed, giving it and the objects above it nodes where they have none.
    int nodeOfListed();
    // Carries on after `entry` as a walk of the live tree would.
    void finishFrom(const Entry& entry, const std::vector<std::unique_ptr<GameObject>>& roots) const;
    void walkTree(GameObject& object) const;
    std::uint64_t version() const;

    Call m_call;
    std::vector<Node> m_nodes;
    std::vector<Entry> m_entries;
    std::uint64_t m_version = 0;
    // While listing: the object being listed and those above it, with their nodes (-1: none yet).
    struct OnPath {
        GameObject* object;
        std::size_t index;
        int node;
    };
    std::vector<OnPath> m_path;
};

}  // namespace Engine
