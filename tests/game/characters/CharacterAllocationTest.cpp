/*
 * Drives the allocator and the control of one level against a real scene and checks who is shown,
 * who is pooled and who reacts. Each test calls Make first, which builds the scene and starts it,
 * and then spawns characters through the allocator. Guests come out of the holder's pool and go
 * back to it, while reactions are raised on the static Outcome::OnReaction and reach the guests
 * through the subscribed control. The checks read the holder's lists, the emoji particle plays and
 * the captured log.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "CharacterScene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "game/characters/CharacterMovementPointProvider.h"
#include "game/characters/DummyCharacter.h"
#include "game/characters/Priest.h"
#include "game/characters/control/CharacterHolder.h"
#include "game/characters/reactions/CharacterReactionData.h"
#include "game/characters/states/IdleState.h"
#include "game/characters/states/MoveToWeddingState.h"
#include "game/levels/InitialCharacterSpawner.h"
#include "game/outcomes/Outcome.h"
#include "support/AuthoredFields.h"
#include "support/CaseName.h"

namespace {

using namespace Gameplay::Characters;
using Gameplay::Outcomes::Outcome;

// Height is dropped, so only the distance over the floor counts.
float flatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

class CharacterAllocationTest : public Testing::CharacterScene {
  protected:
    // The order of the named characters matters: the priest is SpecificCharacters()[0] and the
    // groom [1]. There is no bride, which the test of misses relies on.
    void Make(int guests) {
        Build({{"Priest", CharacterType::Priest}, {"SpecificCharacter", CharacterType::Groom}}, guests);
        Start();
    }

    // Sums over the holder's whole guest list, pooled guests included, so an emoji played by a
    // guest who was never spawned would show up too. The counts add up over the test and are not
    // reset between reactions.
    std::size_t TotalEmoji() const {
        std::size_t total = 0;
        for (DummyCharacter* guest : holder->DummyCharacters()) total += EmojiCount(*guest);
        return total;
    }

    // Reads the JSON into a record and raises it on the static event, so it reaches the control
    // only while that is subscribed. Start() has already subscribed it once.
    void React(const std::string& json) {
        Reactions::CharacterReactionData data;
        Testing::ReadAuthored(data, json);
        Outcome::OnReaction.Invoke(data);
    }
};

// A level's control unsubscribes at its reset and subscribes at the next load: the guests of the next
// level react again, once per reaction.
TEST_F(CharacterAllocationTest, AControlSubscribedAgainAfterUnsubscribingHearsEachReactionOnce) {
    Make(3);
    allocator->SpawnGuests(3, spawnPoint);
    control->Unsubscribe();
    React(R"({"isFixedAmount": true, "reactedAmount": 1, "ReactionType": "Laughing"})");
    EXPECT_EQ(TotalEmoji(), 0u);
    // Subscribed twice on purpose: the total of 1 below shows that the second call adds no second
    // handler, which would have made it 2.
    control->Subscribe();
    control->Subscribe();
    React(R"({"isFixedAmount": true, "reactedAmount": 1, "ReactionType": "Laughing"})");
    EXPECT_EQ(TotalEmoji(), 1u);
}

TEST_F(CharacterAllocationTest, StartUpHidesEveryoneAndPoolsTheGuestsLastOnTop) {
    Make(3);
    EXPECT_EQ(holder->SpecificCharacters().size(), 2u);
    ASSERT_EQ(holder->Pool().size(), 3u);
    for (auto* character : holder->SpecificCharacters()) EXPECT_FALSE(character->gameObject().ActiveSelf());
    EXPECT_EQ(holder->SpecificCharacters()[1]->Agent()->avoidancePriority, 2);
    EXPECT_EQ(holder->DummyCharacters()[2]->Agent()->avoidancePriority, 42);
    // The pool is a stack: the guest built last is handed out first.
    DummyCharacter* first = nullptr;
    ASSERT_TRUE(holder->TryGetDummy(first));
    EXPECT_EQ(first, holder->DummyCharacters().back());
}

TEST_F(CharacterAllocationTest, GuestsSpawnWithinFourUnitsOfTheirPointAndWalkInToARoamingPoint) {
    Make(4);
    allocator->SpawnGuests(4, spawnPoint);
    ASSERT_EQ(allocator->GuestAmount(), 4);
    for (DummyCharacter* guest : allocator->DummyCharacters()) {
        EXPECT_LE(flatDistance(guest->transform().Position(), spawnPoint->Position()), 4.0f + 1e-4f);
        ASSERT_NE(guest->CurrentStateType(), nullptr);
        EXPECT_EQ(*guest->CurrentStateType(), typeid(MoveToWeddingState));
    }
    // Four points, four guests: each walks to its own.
    std::vector<glm::vec3> targets;
    // The targets are noted before any frame runs, as a guest's state changes once it arrives.
    for (DummyCharacter* guest : allocator->DummyCharacters()) targets.push_back(guest->TargetPosition());
    const bool arrived = RunUntil(
        [&] {
            // All four must be idle in the same frame, so the first to arrive has to be still
            // standing when the last one gets there.
            for (DummyCharacter* guest : allocator->DummyCharacters())
                if (*guest->CurrentStateType() != typeid(IdleState)) return false;
            return true;
        },
        20.0);
    ASSERT_TRUE(arrived);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        EXPECT_LT(flatDistance(allocator->DummyCharacters()[i]->transform().Position(), targets[i]), 0.11f);
        bool isPoint = false;
        // The draw decides which point a guest gets, so the target is compared with all of them,
        // and the height is ignored.
        for (Engine::Transform* point : roamingPoints)
            isPoint |= flatDistance(point->Position(), targets[i]) < 1e-4f;
        EXPECT_TRUE(isPoint);
    }
    EXPECT_TRUE(log.Empty());
}

TEST_F(CharacterAllocationTest, AnEmptyPoolEndsASpawnEarlyAndSilently) {
    Make(3);
    // Five are asked for and three are pooled: three appear, and the shortage is not logged.
    allocator->SpawnGuests(5, spawnPoint);
    EXPECT_EQ(allocator->GuestAmount(), 3);
    EXPECT_TRUE(holder->Pool().empty());
    EXPECT_TRUE(log.Empty());
}

// One row of the table: how many guests to spawn, the reaction record as JSON, and the emoji plays
// expected over all guests.
struct ReactionCase {
    const char* name;
    int guests;
    const char* record;
    std::size_t emoji;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by name instead of
// dumping the bytes of the struct.
void PrintTo(const ReactionCase& c, std::ostream* os) {
    *os << c.name;
}

class GuestReactionTest : public CharacterAllocationTest,
                          public ::testing::WithParamInterface<ReactionCase> {};

// Every guest built is also spawned, so the number of guests in a case is the number the share is
// taken of. The named characters must stay at zero, because this reaction is for guests.
TEST_P(GuestReactionTest, PlaysExactlyThatManyEmoji) {
    const ReactionCase& c = GetParam();
    Make(c.guests);
    allocator->SpawnGuests(c.guests, spawnPoint);
    React(c.record);
    EXPECT_EQ(TotalEmoji(), c.emoji);
    for (SpecificCharacter* character : holder->SpecificCharacters()) EXPECT_EQ(EmojiCount(*character), 0u);
    EXPECT_TRUE(log.Empty());
}

// Without isFixedAmount the amount is a share of the guests: 0.5 of 5 is 2.5 and gives 2, 0.5 of 7
// is 3.5 and gives 4. With it the amount is a head count whose fraction is dropped, so 2.7 gives
// 2. Both are held between nobody and everybody: a share of 2.5 or a count of 10 gives 3 of 3
// guests, and -3 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, GuestReactionTest,
    ::testing::Values(
        ReactionCase{"HalfOfFiveRoundsDownToEvenTwo", 5, R"({"reactedAmount": 0.5, "ReactionType": "Good"})",
                     2},
        ReactionCase{"HalfOfSevenRoundsUpToEvenFour", 7, R"({"reactedAmount": 0.5, "ReactionType": "Good"})",
                     4},
        ReactionCase{"AShareAboveOneIsEveryone", 3, R"({"reactedAmount": 2.5, "ReactionType": "Bad"})", 3},
        ReactionCase{"AFixedAmountAboveTheGuestsIsEveryone", 3,
                     R"({"isFixedAmount": true, "reactedAmount": 10, "ReactionType": "Laughing"})", 3},
        ReactionCase{"AFixedAmountIsTruncated", 5,
                     R"({"isFixedAmount": true, "reactedAmount": 2.7, "ReactionType": "Good"})", 2},
        ReactionCase{"AShareOfNothingIsNobody", 5, R"({"reactedAmount": 0, "ReactionType": "Good"})", 0},
        ReactionCase{"ANegativeFixedAmountIsNobody", 5,
                     R"({"isFixedAmount": true, "reactedAmount": -3, "ReactionType": "Good"})", 0},
        ReactionCase{"AnAbsentRecordIsNoReaction", 5, "{}", 0}),
    Testing::CaseName{});

TEST(CharacterControlShareTest, RoundsHalfToEven) {
    using Gameplay::Characters::Control::CharacterControl;
    EXPECT_EQ(CharacterControl::ShareOf(5, 0.5f), 2);
    EXPECT_EQ(CharacterControl::ShareOf(7, 0.5f), 4);
    // An exact half goes to the even neighbour: 10 * 0.25 is 2.5 and gives 2, where rounding
    // halves up would give 3.
    EXPECT_EQ(CharacterControl::ShareOf(10, 0.25f), 2);
    // 0.35f lies slightly below 0.35. The product has to be rounded to float, which makes it
    // exactly 3.5 and so 4; kept in double it would stay just under 3.5 and give 3.
    EXPECT_EQ(CharacterControl::ShareOf(10, 0.35f), 4);
    EXPECT_EQ(CharacterControl::ShareOf(10, 0.26f), 3);
    EXPECT_EQ(CharacterControl::ShareOf(0, 0.5f), 0);
    // A negative share is raised to zero, not returned as -4.
    EXPECT_EQ(CharacterControl::ShareOf(4, -1.0f), 0);
}

TEST_F(CharacterAllocationTest, AMissingEmojiIsLoggedAndTheOthersStillShowTheirs) {
    Make(2);
    allocator->SpawnGuests(2, spawnPoint);
    // The scene's reaction config holds Good, Bad and Laughing only, so Crying has no sprite. Both
    // guests are picked and each one logs its own line, which makes two.
    React(R"({"isFixedAmount": true, "reactedAmount": 2, "ReactionType": "Crying"})");
    EXPECT_EQ(TotalEmoji(), 0u);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0], "Reaction emoji for reaction type of Crying wasn't found!");
}

TEST_F(CharacterAllocationTest, AResetReturnsEveryCharacterWithTheLastGuestOnTop) {
    Make(4);
    allocator->SpawnGuests(3, spawnPoint);
    Priest* priest = allocator->SpawnSpecific<Priest>(glm::vec3(2.0f, 0.0f, 0.0f));
    ASSERT_NE(priest, nullptr);
    // Idle starts a wait that would later send the priest roaming. The reset has to end that wait
    // as well as the guests' walks.
    priest->SetState<IdleState>();
    allocator->AssignGuest();
    // Lets the walks and the wait get under way, so the reset interrupts them in the middle.
    RunSeconds(1.0);

    allocator->Reset();
    EXPECT_EQ(allocator->GuestAmount(), 0);
    EXPECT_TRUE(allocator->SpecificCharacters().empty());
    EXPECT_EQ(allocator->AssignedGuest(), nullptr);
    ASSERT_EQ(holder->Pool().size(), 4u);
    // The order matters as well as the count: the next level must be handed the same guest first
    // as after start-up.
    EXPECT_EQ(holder->Pool().back(), holder->DummyCharacters().back());
    for (CharacterBase* character : holder->DummyCharacters()) {
        EXPECT_FALSE(character->gameObject().ActiveSelf());
        EXPECT_EQ(character->CurrentStateType(), nullptr);
    }
    EXPECT_FALSE(priest->gameObject().ActiveSelf());
    // Fifteen seconds is longer than an idle wait lasts, so a wait that survived the reset would
    // have run out by now.
    RunSeconds(15.0);  // nothing left walking or waiting wakes anyone
    EXPECT_FALSE(priest->gameObject().ActiveSelf());
    EXPECT_EQ(priest->CurrentStateType(), nullptr);
}

TEST_F(CharacterAllocationTest, AGuestThatLeavesGoesBackOnTopOfThePool) {
    Make(3);
    allocator->SpawnGuests(2, spawnPoint);
    // The assigned guest is the one sent away, whoever the draw picked: the assignment goes with them.
    DummyCharacter* leaving = allocator->AssignGuest();
    ASSERT_NE(leaving, nullptr);
    allocator->ForceGuestToLeave(leaving, glm::vec3(0.0f, 0.0f, 15.0f));
    EXPECT_EQ(allocator->AssignedGuest(), nullptr) << "the leaving guest stays assigned";
    // No frame has run yet: the guest leaves the allocator's list at once, though it is still
    // visible and walking.
    EXPECT_EQ(allocator->GuestAmount(), 1);
    // The guest is hidden only at the end of the walk, and is back in the pool by then.
    ASSERT_TRUE(RunUntil([&] { return !leaving->gameObject().ActiveSelf(); }, 20.0));
    ASSERT_FALSE(holder->Pool().empty());
    EXPECT_EQ(holder->Pool().back(), leaving);
    holder->ReturnCharcter(leaving);  // handed back twice: pooled once
    EXPECT_EQ(std::count(holder->Pool().begin(), holder->Pool().end(), leaving), 1);
}

TEST_F(CharacterAllocationTest, AGuestSentAwayWhoIsNotAssignedLeavesTheAssignmentAlone) {
    Make(3);
    allocator->SpawnGuests(2, spawnPoint);
    DummyCharacter* assigned = allocator->AssignGuest();
    ASSERT_NE(assigned, nullptr);
    // The draw may have picked either of the two guests, so the one who was not assigned is worked
    // out here.
    DummyCharacter* other = allocator->DummyCharacters().front() == assigned
                                ? allocator->DummyCharacters().back()
                                : allocator->DummyCharacters().front();
    allocator->ForceGuestToLeave(other, glm::vec3(0.0f, 0.0f, 15.0f));
    EXPECT_EQ(allocator->AssignedGuest(), assigned);
}

TEST_F(CharacterAllocationTest, ANamedCharacterSpawnedTwiceIsListedTwiceAndLeavesOneListingAtATime) {
    Make(0);
    SpecificCharacter* groom = allocator->SpawnSpecific(CharacterType::Groom, glm::vec3(1.0f, 0.0f, 1.0f));
    allocator->SpawnSpecific(CharacterType::Groom, glm::vec3(3.0f, 0.0f, 1.0f));
    EXPECT_EQ(allocator->SpecificCharacters().size(), 2u);
    // The holder has a single groom. The second spawn moves him from x = 1 to x = 3 and adds
    // another listing of the same object.
    EXPECT_NEAR(groom->transform().Position().x, 3.0f, 1e-5f);
    allocator->DisappearSpecificCharacter(groom);
    // The first call removes one of the two listings but already hides him, so he can still be
    // found while inactive.
    EXPECT_EQ(allocator->FindSpecificCharacter(CharacterType::Groom), groom);
    EXPECT_FALSE(groom->gameObject().ActiveSelf());
    allocator->DisappearSpecificCharacter(groom);
    EXPECT_EQ(allocator->FindSpecificCharacter(CharacterType::Groom), nullptr);
    // The one line comes from the last lookup; the spawns, both disappearances and the successful
    // lookup log nothing.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "Chracter of type Groom wasn't found!");
}

TEST_F(CharacterAllocationTest, MissesAreLoggedAndGiveNobody) {
    Make(0);
    EXPECT_EQ(allocator->SpawnSpecific(CharacterType::Bride, glm::vec3(0.0f)), nullptr);
    EXPECT_EQ(allocator->AssignGuest(), nullptr);
    // The priest was built but never spawned, and the lookup covers only characters the allocator
    // has spawned.
    EXPECT_EQ(allocator->FindSpecificCharacter<Priest>(), nullptr);
    // Sending nobody away is accepted in silence: neither of these two calls adds a line to the
    // log below.
    allocator->ForceGuestToLeave(nullptr, glm::vec3(0.0f));
    allocator->ForceSpecificCharacterToLeave(nullptr, glm::vec3(0.0f));
    // The lines follow the order of the calls. A lookup by class logs the dotted type name, one by
    // role the name of the enum value.
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"Character of type Bride wasn't found!",
                                        "There is no guest at the wedding to assign",
                                        "Chracter of type Gameplay.Characters.Priest wasn't found!"}));
}

TEST_F(CharacterAllocationTest, WithoutRoamingPointsGuestsStandWhereTheyAppearAndTheDrawIsLogged) {
    Make(1);
    // Must come after Make, because Start() hands the provider the four roaming points.
    CharacterMovementPointProvider::SetupPoints({});
    allocator->SpawnGuests(1, spawnPoint);
    DummyCharacter* guest = allocator->DummyCharacters().front();
    const glm::vec3 where = guest->transform().Position();
    RunSeconds(13.0);  // idle, then a roaming draw with nowhere to go
    EXPECT_LT(flatDistance(guest->transform().Position(), where), 0.2f);
    // How many draws fit into the time is not fixed, so each line is checked instead of a count.
    // The log must first be non-empty, or the loop would pass without checking anything.
    EXPECT_FALSE(log.Empty());
    for (const std::string& line : log.Lines()) EXPECT_EQ(line, "There are no roaming points to walk to");
}

}  // namespace

namespace {

TEST_F(CharacterAllocationTest, TheLevelsStartingCharactersStandIdleWithinFourUnitsOfTheCentre) {
    Make(0);
    Engine::GameObject& level = scene->CreateRoot("Level");
    auto& spawner = level.AddComponent<Gameplay::Levels::InitialCharacterSpawner>();
    // The types are named as in level data and must be among the characters Make built, the priest
    // and the groom.
    Testing::ReadAuthored(spawner, R"({"characterTypes": ["Priest", "Groom"]})");
    const glm::vec3 centre(1.0f, 0.0f, 2.0f);
    spawner.Spawn(*allocator, centre);
    ASSERT_EQ(allocator->SpecificCharacters().size(), 2u);
    for (SpecificCharacter* character : allocator->SpecificCharacters()) {
        EXPECT_TRUE(character->gameObject().ActiveSelf());
        EXPECT_LE(flatDistance(character->transform().Position(), centre), 4.0f + 1e-4f);
        ASSERT_NE(character->CurrentStateType(), nullptr);
        EXPECT_EQ(*character->CurrentStateType(), typeid(IdleState));
    }
    // Just over the quarter of a second that the turn takes.
    RunSeconds(0.3);
    const glm::vec3 forward = allocator->SpecificCharacters().front()->transform().Forward();
    // The cosine of 160 degrees is about -0.94, so the character looks mostly down negative z, the
    // side where the guests' spawn point lies.
    EXPECT_NEAR(forward.z, std::cos(glm::radians(160.0f)), 1e-3f);  // turned to the guests
    EXPECT_TRUE(log.Empty());
}

}  // namespace
