#pragma once

namespace Engine {
class Text;
}
namespace Gameplay::UserInterface {
class EventCounterComponent;
}
namespace Quillon::Tutorials {
class TutorialUiComponentProvider;
}

namespace Quillon::Services::UserInterface {

class SettingsButtonComponent;

// The HUD's scene parts. Any of them may be null when the scene lacks it.
class IHudComponentProvider {
  public:
    virtual ~IHudComponentProvider() = default;

    virtual Engine::Text* LevelDisplay() const = 0;
    virtual UserInterface::SettingsButtonComponent* SettingsButtonComponent() const = 0;
    virtual Tutorials::TutorialUiComponentProvider* TutorialComponentProvider() const = 0;
    virtual ::Gameplay::UserInterface::EventCounterComponent* EventCounterComponent() const = 0;
};

}  // namespace Quillon::Services::UserInterface
