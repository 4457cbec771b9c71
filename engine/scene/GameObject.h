#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Scene;
struct ObjectSource;

// A named scene object with its own active switch, a parent, ordered children it owns, a transform and
// components. "Active in hierarchy" is its own switch and every parent's; it is kept up to date whenever a
// switch or a parent changes (before any component hears of it), so asking costs nothing however deep the
// object sits. Lifecycle calls reach its components only once it belongs to a running scene (see Scene).
class GameObject {
  public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }

    GameObject* Parent() const { return m_parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return m_children; }
    std::size_t ChildCount() const { return m_children.size(); }
    GameObject& Child(std::size_t index) const { return *m_children.at(index); }
    int SiblingIndex() const;
    // The path from the scene root, names joined by '/'.
    std::string Path() const;

    GameObject& AddChild(std::unique_ptr<GameObject> child);
    GameObject& CreateChild(std::string name);
    // Moves this object under another parent (null: the scene root). With worldPositionStays the world
    // position is kept (safe with zero scales on the way); otherwise the local values are kept.
    void SetParent(GameObject* parent, bool worldPositionStays = true);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = Component::Make<T>(std::forward<Args>(args)...);
        T& ref = *component;
        addComponent(std::move(component));
        return ref;
    }
    void AddComponent(std::unique_ptr<Component> component) { addComponent(std::move(component)); }

    // The first component that is a T, or null. The answer for each type asked is kept on the object
    // until a component is added (components are never removed), so a repeated lookup is a scan of the
    // few types this object was asked for, with no cast.
    template <class T>
    T* GetComponent() const {
        const void* key = &lookupKey<T>;
        for (const Lookup& entry : m_lookups)
            if (entry.key == key) return static_cast<T*>(entry.found);
        T* found = nullptr;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found = t;
                break;
            }
        m_lookups.push_back(Lookup{key, const_cast<void*>(static_cast<const void*>(found))});
        return found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        if (!GetComponent<T>()) return out;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : m_children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->m_parent)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // A direct child by name, or null.
    GameObject* FindChild(const std::string& name) const;
    // A descendant by a '/'-separated path of child names, or null.
    GameObject* FindPath(const std::string& path) const;

    // The authored description this object was built from, kept by the content loader so that copies can
    // be made of it (see engine/content/Instantiate.h); null for objects made in code.
    const std::shared_ptr<const ObjectSource>& Source() const { return m_source; }
    void SetSource(std::shared_ptr<const ObjectSource> source) { m_source = std::move(source); }

    // A number that changes whenever any object anywhere gains a component, a child or a parent, is
    // switched on or off, or is destroyed: what is worked out from the shape of the tree (lists of
    // components below an object, sizes that follow parents) may be kept while it stays the same.
    static std::uint64_t HierarchyVersion() { return s_hierarchyVersion; }
    // The same, except that switching objects on or off leaves it: it changes whenever any object gains a
    // component, a child or a parent (a scene root included), or is destroyed.
    static std::uint64_t ShapeVersion() { return s_shapeVersion; }
    // Scene plumbing: the scene's roots changed.
    static void NoteShapeChange() {
        ++s_hierarchyVersion;
        ++s_shapeVersion;
    }

    // Scene plumbing.
    Scene* GetScene() const;
    void SetScene(Scene* scene) { m_scene = scene; }
    void RefreshActivity();

  private:
    void addComponent(std::unique_ptr<Component> component);
    // Recomputes "active in hierarchy" here and below, stopping where it does not change.
    void updateHierarchyActivity();
    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        if (GetComponent<T>())
            for (auto& c : m_components)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& child : m_children) child->collect<T>(out, includeInactive);
    }

    // One distinct address per type: the key of the lookups kept by GetComponent.
    template <class T>
    static inline const char lookupKey = 0;
    struct Lookup {
        const void* key;
        void* found;
    };

    static std::uint64_t s_hierarchyVersion;
    static std::uint64_t s_shapeVersion;

    std::string m_name;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    GameObject* m_parent = nullptr;
    Scene* m_scene = nullptr;
    Transform m_transform{*this};
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::shared_ptr<const ObjectSource> m_source;
    mutable std::vector<Lookup> m_lookups;
};

}  // namespace Engine
