#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/services/levels/LevelWithComponent.h"
#include "game/levels/LevelComponent.h"

namespace Quillon::Services::Collectables {
class ICollectableService;
class ICollectableWallet;
}  // namespace Quillon::Services::Collectables
namespace Quillon::Services::StaticData {
class GameplayDataConfig;
}
namespace Gameplay::Characters {
class CharacterMovementPointProvider;
class NameProvider;
}  // namespace Gameplay::Characters
namespace Gameplay::Characters::Control {
class CharacterAllocator;
class CharacterControl;
}  // namespace Gameplay::Characters::Control
namespace Gameplay::Events {
class Event;
class EventPool;
}  // namespace Gameplay::Events
namespace Gameplay::Occasions {
class CommonOccasionData;
class CommonOccasionDataConfig;
class Occasion;
}  // namespace Gameplay::Occasions
namespace Gameplay::Outcomes {
class IOutcomeSummaryPopupOpener;
}
namespace Gameplay::UserInterface {
class HappinessWallet;
class IEventPopupPresenter;
}  // namespace Gameplay::UserInterface

namespace Gameplay::Levels {

class LevelCompletionData;
class OccasionFailureNotifier;

// The game's level over one occasion layout; one object serves every play of its occasion type.
//
// A play: the start places the starting characters and sets the budget; 0.5 s later the welcome popup
// opens; when it closes the budget, the counter and the meter show and 0.5 s later the first event is
// tried. Before each event the wallets are checked: a wallet that dropped below its mark fails the level
// at once, a wallet newly at 0 or below opens the caution popup first. The event's pre-event runs, then
// the event popup; the chosen outcome's completion tries the next event 1.75 s later. With no event left
// the level fails when happiness is 0 or below, otherwise the completion effect plays and the level
// completes 3 s later. A payment that takes the budget below zero fails the level at once when the budget
// had already been marked, and the pressed answer never runs. Every wait is real time, and the reset
// kills every tween and delayed call of the game, so nothing of a play reaches the next.
class Level : public Quillon::Services::Levels::LevelWithComponent<Levels::LevelComponent> {
  public:
    Level(Levels::LevelComponent& levelComponent, const Quillon::Services::IServiceLocator& serviceLocator);
    ~Level() override;

    std::string OccasionName() const override;
    const Occasions::ICompletionPreviewData* CompletionPreviewData() const override;
    Levels::OccasionType OccasionType() const override { return _levelComponent.OccasionType(); }
    ILevelComponent* LevelComponent() const override { return &_levelComponent; }
    Characters::Control::ICharacterControl* CharacterControl() const override;
    ILevelCompletionData* LevelCompletionData() const override;

    void OnLoad(UserInterface::EventCounterDisplay* eventCounterDisplay,
                const Occasions::OccasionData& occasionData) override;
    void OnStart(Quillon::Services::UserInterface::IPopupService* popupService) override;
    void OnContinue() override {}
    void OnReset() override;

  protected:
    // Makes the level's occasion over the event pool and the happiness meter; a variant of the level
    // passes its own, since the level's constructor cannot reach an override.
    using OccasionFactory = std::function<std::unique_ptr<Occasions::Occasion>(
        Events::EventPool& pool, UserInterface::HappinessWallet& happiness)>;
    Level(Levels::LevelComponent& levelComponent, const Quillon::Services::IServiceLocator& serviceLocator,
          const OccasionFactory& createOccasion);

    // The level's own step after an outcome: the next event is tried 1.75 s later.
    virtual void OnOutcomeCompleted();
    Occasions::Occasion* GetOccasion() const { return _occasion.get(); }

    Quillon::Services::Collectables::ICollectableWallet* _budgetWallet = nullptr;

    // Adds the occasion's finish (fail at no happiness, otherwise complete after the completion effect).
    DeveloperSteps developerSteps() override;

  private:
    std::unique_ptr<Occasions::Occasion> CreateOccasion(
        Quillon::Services::StaticData::GameplayDataConfig* gameplayData,
        Quillon::Services::Collectables::ICollectableService* collectableService,
        const OccasionFactory& createOccasion);
    void OnWelcomeClosed();
    void TryToStartEvent();
    void StartEvent();
    void OpenEventPopup();
    void FinishOccasion();
    void OnWentNegative();
    void subscribe();
    void unsubscribe();

    std::unique_ptr<Occasions::Occasion> _occasion;
    std::unique_ptr<Characters::Control::CharacterAllocator> _characterAllocator;
    std::unique_ptr<Characters::Control::CharacterControl> _characterControl;
    Occasions::CommonOccasionDataConfig* _commonOccasionDataConfig = nullptr;
    Characters::NameProvider* _nameProvider = nullptr;
    std::unique_ptr<Levels::LevelCompletionData> _levelCompletionData;
    Characters::CharacterMovementPointProvider* _characterMovementPointProvider = nullptr;
    std::unique_ptr<OccasionFailureNotifier> _occasionFailureNotifier;
    Occasions::CommonOccasionData* _commonOccasionData = nullptr;
    Quillon::Services::UserInterface::IPopupService* _popupService = nullptr;
    UserInterface::IEventPopupPresenter* _eventPopupPresenter = nullptr;
    std::unique_ptr<Outcomes::IOutcomeSummaryPopupOpener> _outcomeSummaryPopupOpener;
    Events::Event* _currentEvent = nullptr;
    bool _isLoaded = false;
};

}  // namespace Gameplay::Levels
