/*
 * Holds the joystick's direction, base and handle vectors and passes presses, releases and frame
 * updates to the on-screen joystick if one was added. Without one, those calls do nothing.
 */
#include "framework/services/input_control/JoystickModule.h"

#include "framework/services/static_data/InputDataConfig.h"

namespace Quillon::Services::InputControl {

JoystickModule::JoystickModule(const StaticData::InputDataConfig& inputData, float finalDPI)
    : m_IsUseJoystick(inputData.IsUseJoystick()),
      m_FinalDPI(finalDPI),
      m_JoystickData(inputData.Joystick()) {}

JoystickModule::~JoystickModule() = default;

void JoystickModule::ResetJoystick(glm::vec2) {}

void JoystickModule::ComputeJoystick(glm::vec2) {}

void JoystickModule::AddJoystickUi(std::unique_ptr<JoystickUI> joystickUI) {
    m_JoystickUI = std::move(joystickUI);
}

// Only the stored vectors change here; the on-screen joystick is handed the zeros at the next
// ProcessUiJoystick, which the service calls from its frame tick.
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
