#pragma once

#include <memory>

#include "framework/services/input_control/IJoystick.h"
#include "framework/services/input_control/JoystickUI.h"
#include "framework/services/static_data/JoystickData.h"

namespace Quillon::Services::StaticData {
class InputDataConfig;
}

namespace Quillon::Services::InputControl {

// The optional virtual joystick, built only when the input configuration asks for it (the shipped
// configuration does not). The direction is the pointer's offset from a base point, in radii
// (`JoystickData::Radius`, inches), never longer than 1: a static joystick's base stays put, a following
// one is dragged along so the pointer stays one radius away. A pointer on the base gives no direction.
// At each press and release the base is placed again: under the pointer keeping the direction, or, with
// IsResetDirection, so that the direction starts again from almost nothing with its old heading. Base and
// pointer are in pixels; the handle offset handed to the on-screen joystick equals the direction.
class JoystickModule final : public IJoystick {
  public:
    JoystickModule(const StaticData::InputDataConfig& inputData, float finalDPI);
    ~JoystickModule() override;

    glm::vec2 JoystickDirection() const override { return m_JoystickDirection; }
    glm::vec2 JoystickPosition() const { return m_JoystickPosition; }
    glm::vec2 JoystickHandleLocalPosition() const { return m_JoystickHandleLocalPosition; }
    JoystickUI* JoystickUi() const { return m_JoystickUI.get(); }

    // Re-anchors at a press or release, with the pointer position in inches.
    void ResetJoystick(glm::vec2 mousePosNormalized);
    // Recomputes the direction from the pointer position in inches.
    void ComputeJoystick(glm::vec2 mousePosNormalized);
    void AddJoystickUi(std::unique_ptr<JoystickUI> joystickUI);
    // Direction, base and handle back to zero.
    void ResetVectors();

    // Forwarded to the on-screen joystick, when there is one.
    void OnInputDown();
    void OnInputUp();
    void ProcessUiJoystick();

  private:
    void resetDirection(glm::vec2 pointerPosition);
    // The base that puts the pointer (pixels) exactly at the current direction.
    glm::vec2 joystickPositionFromMousePosAndDirection(glm::vec2 pointerPosition) const;

    const bool m_IsUseJoystick;
    const float m_FinalDPI;
    const StaticData::JoystickData m_JoystickData;
    std::unique_ptr<JoystickUI> m_JoystickUI;
    glm::vec2 m_JoystickDirection{0.0f};
    glm::vec2 m_JoystickPosition{0.0f};
    glm::vec2 m_JoystickHandleLocalPosition{0.0f};
};

}  // namespace Quillon::Services::InputControl
