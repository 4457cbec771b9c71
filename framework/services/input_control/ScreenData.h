#pragma once

#include <glm/vec2.hpp>

namespace Quillon::Services::InputControl {

// The screen measured for input: every input distance in inches is a pixel distance divided by
// FinalDPI. FinalDPI is the screen's own DPI, or 320 when the display reports no usable DPI (0 or below).
// This build has no separate display-metrics query: the display's horizontal and vertical DPI are both the
// screen's DPI, so FinalDPI is never 0 or negative.
class ScreenData {
  public:
    static constexpr float FallbackDPI = 320.0f;

    float FinalDPI() const { return m_FinalDPI; }
    glm::vec2 ScreenSizeInch() const { return m_ScreenSizeInch; }
    glm::vec2 ScreenSizeCm() const { return m_ScreenSizeCm; }
    // Measures the screen again first.
    float ScreenDiagonalSizeInches();

    // Measures the screen; with `i_LogData` the measurements go to the error log, one line each.
    void CalculateData(bool i_LogData);

  private:
    glm::vec2 m_OriginalRes{0.0f};
    float m_OriginalDPI = 0.0f;
    glm::vec2 m_ScreenSizeInch{0.0f};
    glm::vec2 m_ScreenSizeCm{0.0f};
    glm::vec2 m_ScalingVector{1.0f};
    float m_Scaling = 1.0f;
    float m_FinalDPI = FallbackDPI;
};

}  // namespace Quillon::Services::InputControl
