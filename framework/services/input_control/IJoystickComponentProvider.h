#pragma once

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Quillon::Services::InputControl {

// The on-screen joystick's scene objects: its own object, the handle and the outline.
class IJoystickComponentProvider {
  public:
    virtual ~IJoystickComponentProvider() = default;
    virtual Engine::GameObject& GameObject() const = 0;
    virtual Engine::Image* JoystickHandle() const = 0;
    virtual Engine::Image* JoystickOutline() const = 0;
};

}  // namespace Quillon::Services::InputControl
