#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/input/Input.h"
#include "framework/services/input_control/IMultiTouch.h"

namespace Quillon::Services::InputControl {

// The optional pinch module, built only when the input configuration asks for it; the shipped
// configuration does not. Its touch lists (positions in inches) are kept and restarted as the input
// service asks; the per-frame pinch measurement (CalculateMultiTouch) is not built yet and leaves both
// values at 0.
class MultiTouchModule final : public IMultiTouch {
  public:
    explicit MultiTouchModule(float finalDPI) : m_FinalDPI(finalDPI) {}

    float TouchZoom() const override { return m_TouchZoom; }
    float TouchZoomDelta() const override { return m_TouchZoomDelta; }

    void CalculateMultiTouch(glm::vec3 mousePosNormalized);
    // Restarts the measurement from the current touches.
    void ResetTouchLists();
    // Empties the start and previous lists, so the next frame restarts the measurement.
    void Clear();

  private:
    static void cloneTouchList(std::vector<Engine::Touch>& list,
                               const std::vector<Engine::Touch>& i_ListToCopyFrom);

    [[maybe_unused]] const float m_FinalDPI;  // for the pinch threshold, not built yet
    std::vector<Engine::Touch> m_InitTouchListNormalized;
    std::vector<Engine::Touch> m_LastTouchListNormalized;
    std::vector<Engine::Touch> m_CurrTouchListNormalized;
    float m_TouchZoom = 0.0f;
    float m_TouchZoomDelta = 0.0f;
};

}  // namespace Quillon::Services::InputControl
