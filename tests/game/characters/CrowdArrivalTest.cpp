/*
 * Runs the venue's real main scene with 24 guests walking about and sends named characters on a
 * fixed list of errands, one at a time. SetUp takes the character allocator and the point provider
 * from the active level, and each errand fetches or spawns its walker, works out its goal, and
 * runs frames until the arrival callback fires. Walkers are frozen where they end up, so the scene
 * fills as the list advances, and later errands depend on where earlier ones left people.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <ostream>
#include <string>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "framework/infrastructure/EntryPoint.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/levels/ILevelService.h"
#include "framework/services/levels/LevelBase.h"
#include "game/actors/VisibleEntity.h"
#include "game/actors/VisibleEntityHolder.h"
#include "game/characters/SpecificCharacter.h"
#include "game/characters/control/CharacterAllocator.h"
#include "game/characters/control/ICharacterControl.h"
#include "game/characters/control/TargetPoint.h"
#include "game/characters/states/FreezeState.h"
#include "game/characters/states/MovingState.h"
#include "game/levels/ILevelComponent.h"
#include "game/levels/IPointProvider.h"
#include "support/MainSceneTest.h"

namespace {

using namespace Gameplay::Characters;
using Point = Control::TargetPointType;

// Height is left out, so a step or a raised stage adds nothing: (0, 5, 0) to (3, 0, 4) measures 5.
float flatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// The shipped venue in play with a full crowd of guests roaming it.
class CrowdArrivalTest : public Testing::MainSceneTest {
  protected:
    // The scene runs for a second before the level is asked for. A failed ASSERT here makes
    // googletest skip the test body, which is why the body uses these pointers unchecked.
    void SetUp() override {
        RunSeconds(1.0);
        auto* levels = Locator().GetSingle<Quillon::Services::Levels::ILevelService>();
        ASSERT_NE(levels, nullptr);
        level = levels->ActiveLevelEntity();
        ASSERT_NE(level, nullptr);
        allocator = &level->CharacterControl()->CharacterAllocator();
        points = level->LevelComponent()->PointProvider();
        ASSERT_NE(points, nullptr);
    }

    glm::vec3 PointAt(Point type) const { return points->GetPoint(type)->transform().Position(); }

    // Answers the origin when the level has no entity holder or the holder has no priest table.
    glm::vec3 PriestTable() const {
        Gameplay::Actors::VisibleEntityHolder* holder = nullptr;
        Gameplay::Actors::VisibleEntity* table = nullptr;
        if (!level->LevelComponent()->TryGetActor(holder) ||
            !holder->TryGetEntity(Gameplay::Actors::VisibleType::PriestTable, table))
            return glm::vec3(0.0f);
        // Reading the position also switches the table on, and it stays on for the errands that
        // follow.
        table->SetActive(true);
        return table->transform().Position();
    }

    // Reuses a character of this type that is already out, so a second errand for security or the
    // ex starts where the first one ended. Spawning happens just when none is found, and the
    // caller checks the result for null.
    SpecificCharacter* Bring(CharacterType type) {
        SpecificCharacter* present = nullptr;
        for (SpecificCharacter* character : allocator->SpecificCharacters())
            if (character->CharacterType() == type) present = character;
        return present ? present : allocator->SpawnSpecific(type, PointAt(Point::CharacterSpawningPoint));
    }

    Quillon::Services::Levels::LevelBase* level = nullptr;
    Control::CharacterAllocator* allocator = nullptr;
    Gameplay::Levels::IPointProvider* points = nullptr;
};

// Each named character sent where the shipped answers send it, one after another, each staying where it
// arrived, while 24 guests roam.
TEST_F(CrowdArrivalTest, AmongTwentyFourGuestsEveryNamedCharacterReachesEachPointItIsSentTo) {
    allocator->SpawnGuests(24, points->GetPoint(Point::InitialGuest)->transform().Position());
    ASSERT_EQ(allocator->GuestAmount(), 24);
    RunSeconds(12.0);

    struct Errand {
        const char* what;
        CharacterType who;
        // A function rather than a stored position, because some goals are other characters: the
        // ex's and the groom's places are read when the errand starts, after their own walks.
        std::function<glm::vec3()> where;
    };
    const std::vector<Errand> errands = {
        {"the groom to his place", CharacterType::Groom, [&] { return PointAt(Point::GroomStandingPoint); }},
        {"the bride to her place", CharacterType::Bride, [&] { return PointAt(Point::BrideStandingPoint); }},
        {"the priest to the table", CharacterType::Priest,
         [&] { return PriestTable() + glm::vec3(0.0f, 0.0f, 0.75f); }},
        {"the photographer to the centre", CharacterType::Photographer,
         [&] { return PointAt(Point::Center); }},
        {"the ex to the centre", CharacterType::ExGirlfriend, [&] { return PointAt(Point::Center); }},
        {"security to the ex", CharacterType::Security,
         [&] { return Bring(CharacterType::ExGirlfriend)->transform().Position() - glm::vec3(0, 0, 1); }},
        {"security to the door", CharacterType::Security, [&] { return PointAt(Point::DoorPosition); }},
        {"the entertainer to the stage", CharacterType::EntertainmentGuy,
         [&] { return PointAt(Point::EntertainmentGuyPoint); }},
        {"the stranger to the gate", CharacterType::Stranger, [&] { return PointAt(Point::StrangerPoint); }},
        {"the stranger to fight the groom", CharacterType::Stranger,
         [&] { return Bring(CharacterType::Groom)->transform().Position() + glm::vec3(1, 0, -1); }},
        {"the other stranger to the centre", CharacterType::Stranger2,
         [&] { return PointAt(Point::Center); }},
        {"the ex to the centre again", CharacterType::ExGirlfriend, [&] { return PointAt(Point::Center); }},
    };
    for (const Errand& errand : errands) {
        SpecificCharacter* walker = Bring(errand.who);
        ASSERT_NE(walker, nullptr) << errand.what;
        Engine::NavMeshAgent* agent = walker->Agent();
        const glm::vec3 point = errand.where();
        bool arrived = false;
        walker->MoveToDestination<MovingState>(point, [&] { arrived = true; });
        // Stops on the frame that sets the flag, or after 1800 frames, so a walker that never gets
        // there fails the test instead of hanging it.
        for (int frame = 0; frame < 30 * 60 && !arrived; ++frame) loop->RunFrame();
        ASSERT_TRUE(arrived) << errand.what;
        // The callback alone does not prove a good walk, so a walk that ended through lack of
        // progress is ruled out separately.
        EXPECT_FALSE(agent->walkStalled()) << errand.what << " ended by making no headway";
        // Measured to the agent's own destination, which may differ from the point asked for; the
        // next check limits that difference to 2.5.
        EXPECT_LE(flatDistance(walker->transform().Position(), agent->destination()),
                  agent->stoppingDistance + 0.15f)
            << errand.what;
        EXPECT_LE(flatDistance(agent->destination(), point), 2.5f) << errand.what;
        // Nobody arrives on top of someone already standing there.
        for (SpecificCharacter* other : allocator->SpecificCharacters()) {
            // The walker is in this list too, and its distance of 0 to itself would fail the
            // check.
            if (other == walker) continue;
            // With two radii of 0.5 the centres must be at least 0.95 apart.
            EXPECT_GE(flatDistance(walker->transform().Position(), other->transform().Position()),
                      agent->radius + other->Agent()->radius - 0.05f)
                << errand.what << " stands on " << other->gameObject().Name();
        }
        // Holds the walker in place as an obstacle and a landmark for the later errands.
        walker->SetState<FreezeState>();
    }
    // The streamed message is evaluated just on failure, so front() is not called on an empty log.
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

}  // namespace
