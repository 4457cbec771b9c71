/*
 * Turns a held pointer into drag events, measured as pixels divided by DPI and scaled by a
 * sensitivity. A press stores the start point, each Process call while held compares the mouse
 * with that point and with the previous position, and a release ends the tracking.
 */
#include "framework/services/input_control/BaseInputModule.h"

#include "engine/input/Input.h"

namespace Quillon::Services::InputControl {

namespace {

// Vectors closer than this (squared, in inches) count as equal, zero included.
constexpr float ZeroSquaredLength = 9.9999994e-11f;

bool isZero(glm::vec2 v) {
    return v.x * v.x + v.y * v.y < ZeroSquaredLength;
}

}  // namespace

glm::vec3 BaseInputModule::MousePosNormalized() const {
    return glm::vec3(Engine::Input::MousePosition(), 0.0f) / m_FinalDPI;
}

void BaseInputModule::OnPointerDown(glm::vec2 position) {
    Reset();
    m_IsInputDown = true;
    m_InputDownPosNormalized = MousePosNormalized();
    m_LastInputPosNormalized = m_InputDownPosNormalized;
    OnInputDown.Invoke(position);
}

void BaseInputModule::OnPointerUp(glm::vec2 position) {
    // Drag values and the pressed flag are cleared before the event, so its listeners see the
    // finished state.
    Reset();
    m_IsInputDown = false;
    OnInputUp.Invoke(position);
}

void BaseInputModule::Reset() {
    m_Drag = glm::vec2(0.0f);
    m_DeltaDrag = glm::vec2(0.0f);
}

void BaseInputModule::Process() {
    if (!m_IsInputDown) return;
    const glm::vec3 position = MousePosNormalized();
    // Total travel since the press: with a DPI of 100 and a sensitivity of 2, 50 pixels to the
    // right give 0.5 x 2 = 1.
    m_Drag = glm::vec2(position.x - m_InputDownPosNormalized.x, position.y - m_InputDownPosNormalized.y) *
             m_DragSensitivity;
    m_DeltaDrag =
        glm::vec2(position.x - m_LastInputPosNormalized.x, position.y - m_LastInputPosNormalized.y) *
        m_DragSensitivity;
    if (!isZero(m_Drag)) OnDrag.Invoke(m_Drag);
    if (!isZero(m_DeltaDrag)) OnDragDelta.Invoke(m_DeltaDrag);
    // Moved on even when no delta event was raised, so the next delta covers one step only.
    m_LastInputPosNormalized = position;
}

}  // namespace Quillon::Services::InputControl
