#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Quillon::Services::UserInterface {

// The HUD's settings button in the scene: the first button on its object or below it.
class SettingsButtonComponent final : public Engine::Component {
  public:
    void BindButton(std::function<void()> action);
    // The object's activity and the button's input together.
    void SetVisual(bool value);
    void SetInteractable(bool value);
    bool IsActive() const;

    void OnValidate() override;

  private:
    Engine::Button* m_Button = nullptr;
};

}  // namespace Quillon::Services::UserInterface
