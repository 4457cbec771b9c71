/*
 * Turns changes of the enabled flag, the object's activity and the scene's state into Awake,
 * OnEnable and OnDisable calls. SetEnabled and GameObject both go through RefreshActivity, which
 * compares the wanted state with the stored one and acts only on a difference. Coroutines start
 * and resume only while that stored state is true.
 */
#include "engine/scene/Component.h"

#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Engine {

std::uint64_t Component::s_routineHolders = 1;
std::uint64_t Component::s_activity = 1;

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const {
    return m_gameObject->transform();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    ++s_activity;
    RefreshActivity();
}

void Component::RefreshActivity() {
    if (!m_gameObject) return;
    Scene* scene = m_gameObject->GetScene();
    if (!scene || !scene->Started()) return;
    if (!m_awoken && m_gameObject->ActiveInHierarchy() && !scene->Stopping()) {
        m_awoken = true;
        Awake();
    }
    // Worked out after Awake, so an Awake that disables its own component gets no OnEnable.
    const bool should = m_enabled && m_gameObject->ActiveInHierarchy() && !scene->Stopping();
    if (should == m_effectivelyEnabled) return;
    // Stored before the hooks run, so a hook that re-enters here does not fire twice.
    m_effectivelyEnabled = should;
    ++s_activity;
    if (should) {
        OnEnable();
    } else {
        StopAllCoroutines();
        OnDisable();
    }
}

int Component::StartCoroutine(Routine routine) {
    if (!m_effectivelyEnabled) return 0;
    if (!m_routines) {
        m_routines = std::make_unique<RoutineSet>();
        // Makes ComponentWalk list its components again, now with this one.
        ++s_routineHolders;
    }
    return m_routines->Start(std::move(routine));
}

void Component::StopCoroutine(int id) {
    if (m_routines) m_routines->Stop(id);
}

void Component::StopAllCoroutines() {
    if (m_routines) m_routines->StopAll();
}

void Component::ResumeRoutines() {
    if (m_routines && m_effectivelyEnabled) m_routines->ResumeDue();
}

}  // namespace Engine
