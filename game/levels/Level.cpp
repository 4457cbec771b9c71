#include "game/levels/Level.h"

namespace Gameplay::Levels {

Level::Level(Levels::LevelComponent& levelComponent, const Quillon::Services::IServiceLocator& serviceLocator)
    : LevelWithComponent(levelComponent, serviceLocator) {}

void Level::OnLoad(UserInterface::EventCounterDisplay* eventCounterDisplay,
                   const Occasions::OccasionData& occasionData) {
    (void)eventCounterDisplay;
    (void)occasionData;
}

void Level::OnStart(Quillon::Services::UserInterface::IPopupService* popupService) {
    (void)popupService;
}

}  // namespace Gameplay::Levels
