#pragma once

#include <string>

#include "framework/services/levels/LevelWithComponent.h"
#include "game/levels/LevelComponent.h"

namespace Gameplay::Levels {

// The game's level over one occasion layout. So far it only shows and hides its layout and answers for
// its occasion type; the occasion's event loop, its characters and its readout are not part of it yet,
// so a load, a start or a reset changes nothing else.
class Level final : public Quillon::Services::Levels::LevelWithComponent<Levels::LevelComponent> {
  public:
    Level(Levels::LevelComponent& levelComponent, const Quillon::Services::IServiceLocator& serviceLocator);

    std::string OccasionName() const override { return {}; }
    const Occasions::ICompletionPreviewData* CompletionPreviewData() const override { return nullptr; }
    Levels::OccasionType OccasionType() const override { return _levelComponent.OccasionType(); }
    ILevelComponent* LevelComponent() const override { return &_levelComponent; }
    Characters::Control::ICharacterControl* CharacterControl() const override { return nullptr; }
    ILevelCompletionData* LevelCompletionData() const override { return nullptr; }

    void OnLoad(UserInterface::EventCounterDisplay* eventCounterDisplay,
                const Occasions::OccasionData& occasionData) override;
    void OnStart(Quillon::Services::UserInterface::IPopupService* popupService) override;
    void OnContinue() override {}
    void OnReset() override {}
};

}  // namespace Gameplay::Levels
