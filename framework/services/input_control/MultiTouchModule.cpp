/*
 * Keeps the start and previous touch lists as copies of the current one and zeroes both pinch
 * values on a restart.
 */
#include "framework/services/input_control/MultiTouchModule.h"

namespace Quillon::Services::InputControl {

void MultiTouchModule::CalculateMultiTouch(glm::vec3) {}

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
    // Clearing first makes the target an exact copy, so the source must be a different vector or
    // it would be emptied too.
    list.clear();
    list.insert(list.end(), i_ListToCopyFrom.begin(), i_ListToCopyFrom.end());
}

}  // namespace Quillon::Services::InputControl
