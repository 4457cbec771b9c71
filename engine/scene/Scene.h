#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ComponentWalk.h"
#include "engine/scene/GameObject.h"

namespace Engine {

// The one running scene: it owns the root objects and drives their components' lifecycle. Building
// happens before Start: objects added then get no calls until Start runs every OnValidate, then wakes and
// enables what is active. Objects added to a started scene wake at once when active. Update and
// FixedUpdate walk the tree in child order; an object switched on mid-walk is reached only if the walk
// has not passed it. Each walk calls only the components that take its call (see ComponentWalk). Stop (or
// destruction) disables every component while every object still exists.
class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene being played (the last one started), or null.
    static Scene* Active();

    GameObject& CreateRoot(std::string name);
    GameObject& AddRoot(std::unique_ptr<GameObject> object);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return m_roots; }

    void Start();
    bool Started() const { return m_started; }
    bool Stopping() const { return m_stopping; }
    // Switches every component off (OnDisable where it was enabled), as when the game quits. The scene's
    // destructor runs it, before any object is destroyed.
    void Stop();

    void Update();
    void FixedUpdate();
    void ResumeRoutines();

    // A root object's descendant by path ("Canvas/Hud/LevelDisplay"), or null.
    GameObject* Find(const std::string& path) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& root : m_roots)
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& root : m_roots) {
            auto found = root->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), found.begin(), found.end());
        }
        return out;
    }

    // Plumbing for GameObject::SetParent.
    std::unique_ptr<GameObject> DetachRoot(GameObject& object);

  private:
    std::vector<std::unique_ptr<GameObject>> m_roots;
    ComponentWalk m_update{ComponentWalk::Call::Update};
    ComponentWalk m_fixedUpdate{ComponentWalk::Call::FixedUpdate};
    ComponentWalk m_resumeRoutines{ComponentWalk::Call::ResumeRoutines};
    bool m_started = false;
    bool m_stopping = false;
};

}  // namespace Engine
