#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <utility>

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
//
// The scene calls Update and FixedUpdate only on components whose class (or a base between it and
// Component) declares them: a component made by Make (which AddComponent<T> and the content registry
// use) knows which its class declares; one made any other way is called for both.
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

    // A new T that knows which frame calls its class declares.
    template <class T, class... Args>
    static std::unique_ptr<T> Make(Args&&... args);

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
    bool TakesUpdate() const { return (m_declared & kUpdate) != 0; }
    bool TakesFixedUpdate() const { return (m_declared & kFixedUpdate) != 0; }
    bool HasRoutines() const { return m_routines != nullptr; }
    // A number that changes whenever a component starts its first routine (HasRoutines turns true).
    static std::uint64_t RoutineHoldersVersion() { return s_routineHolders; }
    // A number that changes whenever any component's Enabled or IsActiveAndEnabled changes.
    static std::uint64_t ActivityVersion() { return s_activity; }

  private:
    static constexpr std::uint8_t kUpdate = 1;
    static constexpr std::uint8_t kFixedUpdate = 2;
    static std::uint64_t s_routineHolders;
    static std::uint64_t s_activity;

    std::uint8_t m_declared = kUpdate | kFixedUpdate;
    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_effectivelyEnabled = false;
    std::unique_ptr<RoutineSet> m_routines;
};

// Whether T takes Component's own, empty, Update (or FixedUpdate): its name found through T is
// Component's. A class that declares its own, at any access, does not satisfy it.
template <class T>
concept InheritsEmptyUpdate = requires {
    { &T::Update } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept InheritsEmptyFixedUpdate = requires {
    { &T::FixedUpdate } -> std::same_as<void (Component::*)()>;
};

template <class T, class... Args>
std::unique_ptr<T> Component::Make(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    Component& component = *made;
    component.m_declared = static_cast<std::uint8_t>((InheritsEmptyUpdate<T> ? 0 : kUpdate) |
                                                     (InheritsEmptyFixedUpdate<T> ? 0 : kFixedUpdate));
    return made;
}

}  // namespace Engine
