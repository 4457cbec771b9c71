#pragma once

#include "framework/services/input_control/IBaseInput.h"

namespace Quillon::Services::InputControl {

// The drag module: holds the press state and measures drags at every fixed step while a press is held.
// A drag that has not moved (squared length below 1e-10 in inches) raises no event.
class BaseInputModule final : public IBaseInput {
  public:
    BaseInputModule(float finalDPI, glm::vec2 dragSensitivity)
        : m_FinalDPI(finalDPI), m_DragSensitivity(dragSensitivity) {}

    glm::vec2 DeltaDrag() const override { return m_DeltaDrag; }
    glm::vec2 Drag() const override { return m_Drag; }
    bool IsInputDown() const override { return m_IsInputDown; }
    glm::vec3 MousePosNormalized() const override;

    // A press at `position` (pixels): clears the drags, holds the press from the current pointer
    // position and raises OnInputDown.
    void OnPointerDown(glm::vec2 position);
    // A release: clears the drags, ends the press and raises OnInputUp.
    void OnPointerUp(glm::vec2 position);
    // Clears both drags.
    void Reset();
    // One fixed step: measures the drags from the current pointer position while a press is held.
    void Process();

  private:
    const float m_FinalDPI;
    const glm::vec2 m_DragSensitivity;
    bool m_IsInputDown = false;
    glm::vec3 m_InputDownPosNormalized{0.0f};
    glm::vec3 m_LastInputPosNormalized{0.0f};
    glm::vec2 m_DeltaDrag{0.0f};
    glm::vec2 m_Drag{0.0f};
};

}  // namespace Quillon::Services::InputControl
