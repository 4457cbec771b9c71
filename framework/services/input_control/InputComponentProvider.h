#pragma once

#include "engine/scene/Component.h"
#include "framework/services/input_control/IInputComponentProvider.h"

namespace Quillon::Services::InputControl {

// Points the input service at the scene's input objects, wired when the scene is validated: the first
// InputListener on this object or below it (active objects only) and the first JoystickComponentProvider
// (inactive objects included).
class InputComponentProvider final : public Engine::Component, public IInputComponentProvider {
  public:
    InputControl::InputListener* InputListener() const override { return m_InputListener; }
    InputControl::JoystickComponentProvider* JoystickComponentProvider() const override {
        return m_JoystickComponentProvider;
    }

    void OnValidate() override;

  private:
    void setRefs();

    InputControl::InputListener* m_InputListener = nullptr;
    InputControl::JoystickComponentProvider* m_JoystickComponentProvider = nullptr;
};

}  // namespace Quillon::Services::InputControl
