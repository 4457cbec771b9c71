#pragma once

#include <memory>

#include "framework/services/input_control/IJoystick.h"
#include "framework/services/input_control/JoystickUI.h"
#include "framework/services/static_data/JoystickData.h"

namespace Quillon::Services::StaticData {
class InputDataConfig;
}

namespace Quillon::Services::InputControl {

// The optional joystick module, built only when the input configuration asks for it; the shipped
// configuration does not. It is declared with the state and the steps the input service drives, and the
// pointer math (ResetJoystick, ComputeJoystick) is not built yet: the direction stays where it was set.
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
    const bool m_IsUseJoystick;
    [[maybe_unused]] const float m_FinalDPI;  // for the dead zone, not built yet
    const StaticData::JoystickData m_JoystickData;
    std::unique_ptr<JoystickUI> m_JoystickUI;
    glm::vec2 m_JoystickDirection{0.0f};
    glm::vec2 m_JoystickPosition{0.0f};
    glm::vec2 m_JoystickHandleLocalPosition{0.0f};
};

}  // namespace Quillon::Services::InputControl
