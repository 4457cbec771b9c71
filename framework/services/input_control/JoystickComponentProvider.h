#pragma once

#include "engine/scene/Component.h"
#include "framework/services/input_control/IJoystickComponentProvider.h"

namespace Quillon::Services::InputControl {

// The on-screen joystick in the scene: the images of its descendants "Outline" and "Handle", wired when
// the scene is validated. The handle is a child of the outline.
class JoystickComponentProvider final : public Engine::Component, public IJoystickComponentProvider {
  public:
    Engine::GameObject& GameObject() const override { return gameObject(); }
    Engine::Image* JoystickHandle() const override { return m_JoystickHandle; }
    Engine::Image* JoystickOutline() const override { return m_JoystickOutline; }

    void OnValidate() override;

  private:
    void setRefs();

    Engine::Image* m_JoystickOutline = nullptr;
    Engine::Image* m_JoystickHandle = nullptr;
};

}  // namespace Quillon::Services::InputControl
