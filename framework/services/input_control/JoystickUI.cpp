/*
 * Stores what the on-screen joystick works with, as handed over by the registrator.
 */
#include "framework/services/input_control/JoystickUI.h"

namespace Quillon::Services::InputControl {

// Both providers are kept by reference and must outlive this object. The screen and joystick data
// are copied, so the caller's may go.
JoystickUI::JoystickUI(IJoystickComponentProvider& componentProvider,
                       UserInterface::ICanvasProvider& canvasProvider, const ScreenData& screenData,
                       const StaticData::JoystickData& joystickData)
    : m_ComponentProvider(componentProvider),
      m_CanvasProvider(canvasProvider),
      m_ScreenData(screenData),
      m_JoystickData(joystickData) {}

void JoystickUI::OnInputDown() {}

void JoystickUI::OnInputUp() {}

void JoystickUI::Process(glm::vec2, glm::vec2) {}

}  // namespace Quillon::Services::InputControl
