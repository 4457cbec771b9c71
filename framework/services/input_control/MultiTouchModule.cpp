/*
 * Measures a two-finger pinch by comparing three touch lists: start, previous frame and current.
 * CalculateMultiTouch refills the current list each frame, restarts through ResetTouchLists when
 * the fingers differ, and otherwise updates both zoom values and raises the events.
 */
#include "framework/services/input_control/MultiTouchModule.h"

#include <glm/geometric.hpp>

namespace Quillon::Services::InputControl {

namespace {

// Both lists indexed here must hold at least two touches; callers check that first.
float spread(const std::vector<Engine::Touch>& touches) {
    return glm::distance(touches[0].position, touches[1].position);
}

// Order counts: the same two fingers in swapped places are treated as different.
bool sameFirstTwoFingers(const std::vector<Engine::Touch>& a, const std::vector<Engine::Touch>& b) {
    return a.size() >= 2 && b.size() >= 2 && a[0].fingerId == b[0].fingerId && a[1].fingerId == b[1].fingerId;
}

}  // namespace

void MultiTouchModule::calculateCurrTouchList() {
    m_CurrTouchListNormalized.clear();
    for (const Engine::Touch& touch : Engine::Input::Touches()) {
        // Dropping finished touches lowers the count in the frame a finger lifts, so the
        // measurement restarts at once.
        if (touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled) continue;
        Engine::Touch& copy = m_CurrTouchListNormalized.emplace_back(touch);
        copy.position = touch.position / m_FinalDPI;
    }
}

void MultiTouchModule::CalculateMultiTouch(glm::vec3) {
    calculateCurrTouchList();
    if (m_CurrTouchListNormalized.size() != m_InitTouchListNormalized.size()) ResetTouchLists();
    if (m_CurrTouchListNormalized.size() < 2) return;
    if (!sameFirstTwoFingers(m_InitTouchListNormalized, m_CurrTouchListNormalized)) {
        ResetTouchLists();
        return;
    }
    const float current = spread(m_CurrTouchListNormalized);
    // If the fingers began 1 inch apart, were 1.5 apart last frame and are 1.75 apart now, the
    // zoom is 0.75 and the delta 0.25.
    m_TouchZoom = current - spread(m_InitTouchListNormalized);
    m_TouchZoomDelta = current - spread(m_LastTouchListNormalized);
    cloneTouchList(m_LastTouchListNormalized, m_CurrTouchListNormalized);
    if (m_TouchZoomDelta != 0.0f) {
        OnTouchZoom.Invoke(m_TouchZoom);
        OnTouchZoomDelta.Invoke(m_TouchZoomDelta);
    }
}

// Uses the current list as last filled, without reading the touches again.
void MultiTouchModule::ResetTouchLists() {
    m_TouchZoom = 0.0f;
    m_TouchZoomDelta = 0.0f;
    cloneTouchList(m_InitTouchListNormalized, m_CurrTouchListNormalized);
    cloneTouchList(m_LastTouchListNormalized, m_CurrTouchListNormalized);
}

void MultiTouchModule::Clear() {
    m_InitTouchListNormalized.clear();
    m_LastTouchListNormalized.clear();
}

void MultiTouchModule::cloneTouchList(std::vector<Engine::Touch>& list,
                                      const std::vector<Engine::Touch>& i_ListToCopyFrom) {
    // The source must be a different vector, since clearing comes first.
    list.clear();
    list.insert(list.end(), i_ListToCopyFrom.begin(), i_ListToCopyFrom.end());
}

}  // namespace Quillon::Services::InputControl
