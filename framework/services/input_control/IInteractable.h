#pragma once

namespace Quillon::Services::InputControl {

// A scene object that acts when tapped (through the interaction module).
class IInteractable {
  public:
    virtual ~IInteractable() = default;
    virtual void Interact() = 0;
};

}  // namespace Quillon::Services::InputControl
