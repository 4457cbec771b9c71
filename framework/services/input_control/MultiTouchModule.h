#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/input/Input.h"
#include "framework/services/input_control/IMultiTouch.h"

namespace Quillon::Services::InputControl {

// The optional pinch module, built only when the input configuration asks for it (the shipped
// configuration does not). Every frame it measures the distance between the first two current touches
// (inches) against the distance when the measurement began (TouchZoom) and in the previous frame
// (TouchZoomDelta); positive means the fingers moved apart. A change in the touch count, or other
// fingers in the first two places, restarts the measurement from the current touches (both values 0).
// A frame in which the distance changed raises OnTouchZoom, then OnTouchZoomDelta. The three touch lists
// live as long as the module and are refilled in place.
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
    void calculateCurrTouchList();
    static void cloneTouchList(std::vector<Engine::Touch>& list,
                               const std::vector<Engine::Touch>& i_ListToCopyFrom);

    const float m_FinalDPI;
    std::vector<Engine::Touch> m_InitTouchListNormalized;
    std::vector<Engine::Touch> m_LastTouchListNormalized;
    std::vector<Engine::Touch> m_CurrTouchListNormalized;
    float m_TouchZoom = 0.0f;
    float m_TouchZoomDelta = 0.0f;
};

}  // namespace Quillon::Services::InputControl
