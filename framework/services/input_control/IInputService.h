#pragma once

#include "framework/services/IService.h"

namespace Quillon::Services::InputControl {

class IBaseInput;
class IJoystick;
class IMultiTouch;

// Touches turned into presses, releases and drags, with the optional joystick and pinch modules.
// Presses and releases are handled only while the service is active; switching it off ends a held press.
class IInputService : public virtual IService {
  public:
    virtual IBaseInput& BaseInput() = 0;
    virtual void SetActive(bool value) = 0;
    // Each hands out its module, or null, and answers whether it exists.
    virtual bool TryGetJoystick(IJoystick*& joystick) = 0;
    virtual bool TryGetMultiTouch(IMultiTouch*& multiTouch) = 0;
};

}  // namespace Quillon::Services::InputControl
