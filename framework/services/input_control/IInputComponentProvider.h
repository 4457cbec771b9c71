#pragma once

namespace Quillon::Services::InputControl {

class InputListener;
class JoystickComponentProvider;

// The scene's input objects: the pointer receiver and the on-screen joystick (either may be null).
class IInputComponentProvider {
  public:
    virtual ~IInputComponentProvider() = default;
    virtual InputControl::InputListener* InputListener() const = 0;
    virtual InputControl::JoystickComponentProvider* JoystickComponentProvider() const = 0;
};

}  // namespace Quillon::Services::InputControl
