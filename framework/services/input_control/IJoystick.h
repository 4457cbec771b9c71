#pragma once

#include <glm/vec2.hpp>

namespace Quillon::Services::InputControl {

// A virtual joystick's direction: length at most 1, measured from its base point.
class IJoystick {
  public:
    virtual ~IJoystick() = default;
    virtual glm::vec2 JoystickDirection() const = 0;
};

}  // namespace Quillon::Services::InputControl
