#pragma once

#include <glm/vec2.hpp>

#include "framework/services/input_control/ScreenData.h"
#include "framework/services/static_data/JoystickData.h"

namespace Quillon::Services::UserInterface {
class ICanvasProvider;
}

namespace Quillon::Services::InputControl {

class IJoystickComponentProvider;

// The on-screen joystick: an outline at the joystick's base with the handle inside it. Declared with
// what the joystick module hands it; placing and sizing the images is not built yet, so nothing of the
// scene is touched.
class JoystickUI {
  public:
    JoystickUI(IJoystickComponentProvider& componentProvider, UserInterface::ICanvasProvider& canvasProvider,
               const ScreenData& screenData, const StaticData::JoystickData& joystickData);

    void OnInputDown();
    void OnInputUp();
    void Process(glm::vec2 joystickPosition, glm::vec2 joystickHandleLocalPosition);

  private:
    // Kept for placing the images, which is not built yet.
    [[maybe_unused]] IJoystickComponentProvider& m_ComponentProvider;
    [[maybe_unused]] UserInterface::ICanvasProvider& m_CanvasProvider;
    const ScreenData m_ScreenData;
    const StaticData::JoystickData m_JoystickData;
    [[maybe_unused]] float m_CurrentMatchWidthOrHeight = 0.0f;
};

}  // namespace Quillon::Services::InputControl
