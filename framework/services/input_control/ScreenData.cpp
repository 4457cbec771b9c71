#include "framework/services/input_control/ScreenData.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace Quillon::Services::InputControl {

namespace {

struct DisplayMetrics {
    float xdpi;
    float ydpi;
};

// The display's own DPI per axis, as the platform reports it.
DisplayMetrics displayMetrics() {
    return {Engine::Screen::dpi(), Engine::Screen::dpi()};
}

std::string text(glm::vec2 v) {
    return fmt::format("({}, {})", v.x, v.y);
}

}  // namespace

void ScreenData::CalculateData(bool i_LogData) {
    m_OriginalRes = {static_cast<float>(Engine::Screen::width()),
                     static_cast<float>(Engine::Screen::height())};
    const DisplayMetrics metrics = displayMetrics();
    m_OriginalDPI = (metrics.xdpi + metrics.ydpi) * 0.5f;
    m_ScalingVector = {1.0f, 1.0f};
    m_Scaling = (m_ScalingVector.x + m_ScalingVector.y) * 0.5f;
    // A display that reports no DPI, or a nonsensical one (0, negative, not a number), is measured at the
    // fallback, so no input distance ever divides by zero.
    const float screenDpi = Engine::Screen::dpi() / m_Scaling;
    m_FinalDPI = m_OriginalDPI > 0.0f && screenDpi > 0.0f ? screenDpi : FallbackDPI;
    m_ScreenSizeInch = m_OriginalRes / m_FinalDPI;
    m_ScreenSizeCm = m_ScreenSizeInch * 2.54f;

    if (!i_LogData) return;
    Engine::Log::Error("Original Resolution - " + text(m_OriginalRes));
    Engine::Log::Error(fmt::format("Original DPI - {}", m_OriginalDPI));
    Engine::Log::Error(fmt::format("DPI - {}", m_FinalDPI));
    Engine::Log::Error("Size Inches - " + text(m_ScreenSizeInch));
    Engine::Log::Error("Size Cm - " + text(m_ScreenSizeCm));
    Engine::Log::Error("Scaling Vector - " + text(m_ScalingVector));
    Engine::Log::Error(fmt::format("Scaling - {}", m_Scaling));
}

float ScreenData::ScreenDiagonalSizeInches() {
    CalculateData(false);
    return std::sqrt(m_ScreenSizeInch.x * m_ScreenSizeInch.x + m_ScreenSizeInch.y * m_ScreenSizeInch.y);
}

}  // namespace Quillon::Services::InputControl
