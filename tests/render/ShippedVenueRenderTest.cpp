#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/gameplay_objects/GameplayService.h"
#include "framework/services/levels/ILevelService.h"
#include "framework/services/levels/LevelBase.h"
#include "framework/services/user_interface/IPopupService.h"
#include "framework/services/user_interface/IUserInterfaceService.h"
#include "game/actors/LocationActor.h"
#include "game/actors/VisibleEntity.h"
#include "game/actors/VisibleEntityHolder.h"
#include "game/actors/simple_spawning/LevelEntitySpawner.h"
#include "game/actors/vehicles/VehicleControl.h"
#include "game/characters/control/CharacterAllocator.h"
#include "game/characters/control/ICharacterControl.h"
#include "game/characters/control/TargetPoint.h"
#include "game/levels/ILevelComponent.h"
#include "game/levels/IPointProvider.h"
#include "game/outcomes/spawning/ILocationSpawningOutcome.h"
#include "game/outcomes/spawning/ISpawningOutcome.h"
#include "support/ShippedLevelWindowTest.h"

namespace {

using Gameplay::Actors::VisibleType;
using Gameplay::Characters::Control::TargetPointType;

// The shipped venue as the player sees it without a popup over it: at a level's start (the foundation
// and the starting characters), mid-level (the marquee built, the chairs, flowers and arch dressed, the
// bar open, guests about and the limousine parked at the host car point), and after a level's last
// event (cake, tables, centrepiece, music and the photo booth as well). The looks are the shipped
// answers' own; the level is started with Play and its welcome popup closed at once, so no event runs.
class ShippedVenueRender : public Testing::ShippedLevelWindowTest {
  protected:
    void Shoot(int width, int height, const std::string& orientation) {
        const Quillon::Services::IServiceLocator* started = StartFirstLevel(width, height);
        ASSERT_NE(started, nullptr);
        const Quillon::Services::IServiceLocator& locator = *started;
        RunSeconds(0.5);
        ExpectReference(Testing::OffscreenWindowTest::Shoot("start.png", 2),
                        "main-venue-start-" + orientation);

        Quillon::Services::Levels::LevelBase* level =
            locator.GetSingle<Quillon::Services::Levels::ILevelService>()->ActiveLevelEntity();
        ASSERT_NE(level, nullptr);
        Gameplay::Levels::ILevelComponent& layout = *level->LevelComponent();
        Gameplay::Actors::LocationActor* location = nullptr;
        Gameplay::Actors::SimpleSpawning::LevelEntitySpawner* decor = nullptr;
        Gameplay::Actors::VisibleEntityHolder* items = nullptr;
        ASSERT_TRUE(layout.TryGetActor(location) && layout.TryGetActor(decor) && layout.TryGetActor(items));
        Gameplay::Actors::Vehicles::VehicleControl* vehicles = nullptr;
        ASSERT_TRUE(
            locator.GetSingle<Quillon::Services::Gameplay::GameplayService>()->ActorProvider().TryGetEntity(
                vehicles));

        location->Show(
            answer<Gameplay::Outcomes::Spawning::ILocationSpawningOutcome>("Wedding.Prep.Forecast.Tent"),
            nullptr);
        for (const char* id : {"Wedding.Prep.SeatingChart.Together", "Wedding.Prep.Florist.Tulips",
                               "Wedding.Core.2.Vows.Napkin"})
            decor->Spawn(answer<Gameplay::Outcomes::Spawning::ISpawningOutcome>(id), nullptr);
        switchOn(*items, VisibleType::BarTable);
        auto* points = layout.PointProvider();
        level->CharacterControl()->CharacterAllocator().SpawnGuests(
            10, points->GetPoint(TargetPointType::Center)->Positon());
        Engine::Transform* spawnPoint = nullptr;
        vehicles->Move(Gameplay::Actors::Vehicles::VehicleType::Limo,
                       &points->GetPoint(TargetPointType::HostCarPoint)->transform(), spawnPoint, nullptr);
        RunSeconds(2.0);  // the limousine stands from 1.5 s to 3 s after it was sent
        ExpectReference(Testing::OffscreenWindowTest::Shoot("mid.png", 2), "main-venue-mid-" + orientation);

        for (const char* id : {"Wedding.Core.3.Cake.Breadsticks", "Wedding.Prep.Menu.Vegetarian",
                               "Wedding.Party.Sparklers.ProperSparklers"})
            decor->Spawn(answer<Gameplay::Outcomes::Spawning::ISpawningOutcome>(id), nullptr);
        for (VisibleType type : {VisibleType::Dj, VisibleType::ProfessionalMusic, VisibleType::PhotoBox})
            switchOn(*items, type);
        RunSeconds(3.0);
        ExpectReference(Testing::OffscreenWindowTest::Shoot("end.png", 2), "main-venue-end-" + orientation);
        EXPECT_TRUE(log.Empty()) << log.Lines().front();
    }

    template <class T>
    static const T& answer(const std::string& id) {
        const T* outcome = dynamic_cast<const T*>(Engine::Resources::Assets().Find(id));
        EXPECT_NE(outcome, nullptr) << id;
        return *outcome;
    }
    static void switchOn(const Gameplay::Actors::VisibleEntityHolder& items, VisibleType type) {
        Gameplay::Actors::VisibleEntity* item = nullptr;
        if (items.TryGetEntity(type, item)) item->SetActive(true);
    }
};

TEST_F(ShippedVenueRender, TheVenueAtTheStartMidLevelAndAfterTheLastEventMatchesItsReferencesInPortrait) {
    Shoot(720, 1280, "portrait");
}

TEST_F(ShippedVenueRender, TheVenueAtTheStartMidLevelAndAfterTheLastEventMatchesItsReferencesInLandscape) {
    Shoot(1280, 720, "landscape");
}

}  // namespace
