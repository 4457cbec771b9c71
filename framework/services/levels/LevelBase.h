#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "game/levels/OccasionType.h"

namespace Quillon::Services {
class IServiceLocator;
}
namespace Quillon::Services::UserInterface {
class IPopupService;
}
namespace Gameplay::Characters::Control {
class ICharacterControl;
}
namespace Gameplay::Levels {
class ILevelComponent;
class ILevelCompletionData;
}  // namespace Gameplay::Levels
namespace Gameplay::Occasions {
class ICompletionPreviewData;
class OccasionData;
}  // namespace Gameplay::Occasions
namespace Gameplay::UserInterface {
class EventCounterDisplay;
}

namespace Quillon::Services::Levels {

// The framework's side of a level: what the application states and the level service ask of the game's
// level. One object serves every play of its occasion type: OnLoad prepares a play, OnStart begins it,
// and the level reports its end through OnCompleted or OnFailed. Each Invoke* raises its event only
// when someone listens. OnGameplayEnded is part of the contract but no level raises it.
//
// For developer tools a level offers some of its own non-public steps by name (InvokeDeveloperStep):
// the three Invoke* here, and whatever a derived level adds. Play never calls them.
class LevelBase {
  public:
    explicit LevelBase(const IServiceLocator& serviceLocator) : _serviceLocator(serviceLocator) {}
    virtual ~LevelBase() = default;
    LevelBase(const LevelBase&) = delete;
    LevelBase& operator=(const LevelBase&) = delete;

    Engine::Event<> OnCompleted;
    Engine::Event<> OnFailed;
    Engine::Event<> OnGameplayEnded;

    virtual std::string OccasionName() const = 0;
    // Null until a play has chosen its occasion data.
    virtual const ::Gameplay::Occasions::ICompletionPreviewData* CompletionPreviewData() const = 0;
    virtual ::Gameplay::Levels::OccasionType OccasionType() const = 0;
    virtual ::Gameplay::Levels::ILevelComponent* LevelComponent() const = 0;
    virtual ::Gameplay::Characters::Control::ICharacterControl* CharacterControl() const = 0;
    virtual ::Gameplay::Levels::ILevelCompletionData* LevelCompletionData() const = 0;
    virtual void SetActive(bool value) = 0;
    // The counter may be null when the HUD lacks it.
    virtual void OnLoad(::Gameplay::UserInterface::EventCounterDisplay* eventCounterDisplay,
                        const ::Gameplay::Occasions::OccasionData& occasionData) = 0;
    virtual void OnStart(UserInterface::IPopupService* popupService) = 0;
    virtual void OnContinue() = 0;

    // Runs the step of that name that the level offers to developer tools; false when it offers none.
    bool InvokeDeveloperStep(std::string_view name) {
        const DeveloperSteps steps = developerSteps();
        auto it = steps.find(name);
        if (it == steps.end()) return false;
        it->second();
        return true;
    }

  protected:
    using DeveloperSteps = std::map<std::string, std::function<void()>, std::less<>>;
    // A derived level adds its own steps to those of its base.
    virtual DeveloperSteps developerSteps() {
        return {{"InvokeCompleteEvent", [this] { InvokeCompleteEvent(); }},
                {"InvokeFailEvent", [this] { InvokeFailEvent(); }},
                {"InvokeGameplayEnded", [this] { InvokeGameplayEnded(); }}};
    }

    void InvokeCompleteEvent() { OnCompleted.Invoke(); }
    void InvokeFailEvent() { OnFailed.Invoke(); }
    void InvokeGameplayEnded() { OnGameplayEnded.Invoke(); }

    const IServiceLocator& _serviceLocator;
};

}  // namespace Quillon::Services::Levels
