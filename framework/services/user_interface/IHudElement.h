#pragma once

namespace Quillon::Services::UserInterface {

// A piece of the HUD that the application states show and hide.
class IHudElement {
  public:
    virtual ~IHudElement() = default;

    virtual void SetActive(bool value) = 0;
};

}  // namespace Quillon::Services::UserInterface
