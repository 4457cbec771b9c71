#pragma once

#include <memory>

namespace Engine {

class GameObject;
class Transform;
class Routine;
class RoutineSet;
class FieldVisitor;

// The base of every behaviour on a scene object. Its lifecycle, driven by the scene:
// - Awake: once, the first time its object is active in the hierarchy while the scene runs;
// - OnEnable / OnDisable: exactly when its effective activity (its own enabled flag and its object's
//   activity in the hierarchy) changes; OnEnable follows Awake in the same step;
// - Update once a frame and FixedUpdate once a fixed step, while effectively enabled;
// - OnValidate: the authoring-time hook, run by the scene builder once references are wired and before
//   anything wakes; reference-wiring rules (setRefs) live there.
// Routines started on a component are stopped when it is disabled.
class Component {
  public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return m_effectivelyEnabled; }

    // Starts a routine: it runs at once up to its first wait. Returns an id for StopCoroutine; a routine
    // started on a disabled component does not run.
    int StartCoroutine(Routine routine);
    void StopCoroutine(int id);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnValidate() {}
    // The component's authored fields, bound from the scene file (see engine/content/Fields.h).
    virtual void Fields(FieldVisitor&) {}

    // Scene plumbing.
    void Attach(GameObject& owner) { m_gameObject = &owner; }
    void RefreshActivity();
    void ResumeRoutines();
    bool HasAwoken() const { return m_awoken; }

  private:
    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_effectivelyEnabled = false;
    std::unique_ptr<RoutineSet> m_routines;
};

}  // namespace Engine
