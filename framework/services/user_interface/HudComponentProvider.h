#pragma once

#include "engine/scene/Component.h"
#include "framework/services/user_interface/IHudComponentProvider.h"

namespace Quillon::Services::UserInterface {

// The HUD's scene parts, found when the scene is built: the text of the descendant "LevelDisplay", and
// the first settings button, tutorial parts and event counter row among the descendants, inactive ones
// included.
class HudComponentProvider final : public Engine::Component, public IHudComponentProvider {
  public:
    Engine::Text* LevelDisplay() const override { return m_LevelDisplay; }
    UserInterface::SettingsButtonComponent* SettingsButtonComponent() const override {
        return m_SettingsButtonComponent;
    }
    Tutorials::TutorialUiComponentProvider* TutorialComponentProvider() const override {
        return m_TutorialComponentProvider;
    }
    ::Gameplay::UserInterface::EventCounterComponent* EventCounterComponent() const override {
        return m_EventCounterComponent;
    }

    void OnValidate() override;

  private:
    Engine::Text* m_LevelDisplay = nullptr;
    UserInterface::SettingsButtonComponent* m_SettingsButtonComponent = nullptr;
    Tutorials::TutorialUiComponentProvider* m_TutorialComponentProvider = nullptr;
    ::Gameplay::UserInterface::EventCounterComponent* m_EventCounterComponent = nullptr;
};

}  // namespace Quillon::Services::UserInterface
