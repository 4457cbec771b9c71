#pragma once

#include <glm/vec2.hpp>

#include "framework/services/input_control/ScreenData.h"
#include "framework/services/static_data/JoystickData.h"

namespace Engine {
class GameObject;
}
namespace Quillon::Services::UserInterface {
class ICanvasProvider;
}

namespace Quillon::Services::InputControl {

class IJoystickComponentProvider;

// The on-screen joystick: an outline at the joystick's base, shown while a press is held, with the
// handle inside it at the direction's offset. The outline is sized from the canvas scaler's reference
// resolution and scaled so that it spans two radii on the screen; it follows the scaler's match value
// when that changes. Nothing is placed while the joystick's own object is inactive.
class JoystickUI {
  public:
    // Shows the joystick's object with the outline hidden, and sizes both images.
    JoystickUI(IJoystickComponentProvider& componentProvider, UserInterface::ICanvasProvider& canvasProvider,
               const ScreenData& screenData, const StaticData::JoystickData& joystickData);

    void OnInputDown();
    void OnInputUp();
    // Places the outline at the base (pixels) and the handle at the direction inside it.
    void Process(glm::vec2 joystickPosition, glm::vec2 joystickHandleLocalPosition);

  private:
    Engine::GameObject& gameObject() const;
    void show();
    void setSizes();
    float matchWidthOrHeight() const;
    glm::vec2 getJoystickOutlineSize() const;
    glm::vec2 getHandlerPosition(glm::vec2 joystickHandleLocalPosition) const;

    IJoystickComponentProvider& m_ComponentProvider;
    UserInterface::ICanvasProvider& m_CanvasProvider;
    const ScreenData m_ScreenData;
    const StaticData::JoystickData m_JoystickData;
    float m_CurrentMatchWidthOrHeight = 0.0f;
};

}  // namespace Quillon::Services::InputControl
