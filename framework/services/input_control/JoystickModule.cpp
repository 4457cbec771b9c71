/*
 * Computes a virtual stick from a base point and the pointer. Pointer positions arrive in inches
 * and are multiplied by m_FinalDPI wherever the base, kept in pixels, is involved. ResetJoystick
 * places the base and then runs ComputeJoystick, which derives the direction and handle offset
 * from it. The on-screen part is optional, and ProcessUiJoystick passes it the latest results.
 */
#include "framework/services/input_control/JoystickModule.h"

#include <fmt/core.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "framework/services/static_data/InputDataConfig.h"

namespace Quillon::Services::InputControl {

namespace {

// Directions closer to zero than this (squared) count as none.
constexpr float ZeroSquaredLength = 9.9999994e-11f;
// How far a restarted direction reaches back along its old heading, in pixels.
constexpr float RestartOffset = 0.05f;

}  // namespace

namespace {

// A radius that is not a positive number would divide every direction by zero: it is reported and the
// default radius is used.
StaticData::JoystickData checked(StaticData::JoystickData data) {
    // NaN fails the comparison with zero and infinity fails isfinite, so both reach the fallback
    // along with zero and negative radii.
    if (data.Radius > 0.0f && std::isfinite(data.Radius)) return data;
    Engine::Log::Error(fmt::format("The joystick's Radius {} is not a positive number of inches; using {}",
                                   data.Radius, StaticData::JoystickData().Radius));
    data.Radius = StaticData::JoystickData().Radius;
    return data;
}

}  // namespace

JoystickModule::JoystickModule(const StaticData::InputDataConfig& inputData, float finalDPI)
    : m_IsUseJoystick(inputData.IsUseJoystick()),
      m_FinalDPI(finalDPI),
      m_JoystickData(checked(inputData.Joystick())) {}

JoystickModule::~JoystickModule() = default;

// With radius 0.5 and 320 DPI one radius is 160 pixels, so a pointer at (500, 300) with direction
// (1, 0) gives the base (340, 300).
glm::vec2 JoystickModule::joystickPositionFromMousePosAndDirection(glm::vec2 pointerPosition) const {
    return pointerPosition - m_JoystickDirection * m_JoystickData.Radius * m_FinalDPI;
}

void JoystickModule::ComputeJoystick(glm::vec2 mousePosNormalized) {
    const glm::vec2 d = (mousePosNormalized - m_JoystickPosition / m_FinalDPI) / m_JoystickData.Radius;
    m_JoystickDirection = d;
    const float a = glm::length(d);
    if (a > 1.0f) {
        // The direction is shortened before the base is moved, because the base is computed from
        // it. With radius 0.5, 320 DPI, base (320, 320) and pointer (2, 1) inches, d is (2, 0);
        // the direction becomes (1, 0) and a following base moves to (480, 320).
        m_JoystickDirection = d / a;
        if (!m_JoystickData.IsStatic)
            m_JoystickPosition = joystickPositionFromMousePosAndDirection(mousePosNormalized * m_FinalDPI);
    }
    m_JoystickHandleLocalPosition = m_JoystickDirection;
}

void JoystickModule::ResetJoystick(glm::vec2 mousePosNormalized) {
    if (!m_IsUseJoystick) return;
    const glm::vec2 pointerPosition = mousePosNormalized * m_FinalDPI;
    if (m_JoystickData.IsResetDirection) {
        resetDirection(pointerPosition);
    } else {
        m_JoystickPosition = joystickPositionFromMousePosAndDirection(pointerPosition);
        m_JoystickHandleLocalPosition = m_JoystickDirection;
    }
    // Recomputes from the new base, which also replaces the handle value that resetDirection
    // leaves in pixels.
    ComputeJoystick(mousePosNormalized);
}

void JoystickModule::resetDirection(glm::vec2 pointerPosition) {
    glm::vec2 base = pointerPosition;
    // Normalizing a zero vector would divide by zero, so a near-zero direction puts the base
    // exactly under the pointer.
    if (glm::dot(m_JoystickDirection, m_JoystickDirection) >= ZeroSquaredLength) {
        // Only the heading survives. At 320 DPI and radius 0.5, the 0.05 pixel offset becomes a
        // direction of length 0.05 / 160, about 0.0003, once ComputeJoystick has run.
        m_JoystickDirection = glm::normalize(m_JoystickDirection) * RestartOffset;
        base = pointerPosition - m_JoystickDirection;
    } else {
        m_JoystickDirection = glm::vec2(0.0f);
    }
    m_JoystickPosition = base;
    m_JoystickHandleLocalPosition = base;
}

void JoystickModule::AddJoystickUi(std::unique_ptr<JoystickUI> joystickUI) {
    m_JoystickUI = std::move(joystickUI);
}

// The base returns to pixel (0, 0), so ResetJoystick has to run before ComputeJoystick gives a
// direction relative to the pointer's press.
void JoystickModule::ResetVectors() {
    m_JoystickDirection = glm::vec2(0.0f);
    m_JoystickPosition = glm::vec2(0.0f);
    m_JoystickHandleLocalPosition = glm::vec2(0.0f);
}

void JoystickModule::OnInputDown() {
    if (m_JoystickUI) m_JoystickUI->OnInputDown();
}

void JoystickModule::OnInputUp() {
    if (m_JoystickUI) m_JoystickUI->OnInputUp();
}

void JoystickModule::ProcessUiJoystick() {
    if (m_JoystickUI) m_JoystickUI->Process(m_JoystickPosition, m_JoystickHandleLocalPosition);
}

}  // namespace Quillon::Services::InputControl
