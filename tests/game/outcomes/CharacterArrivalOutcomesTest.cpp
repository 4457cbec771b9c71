/*
 * Runs spawning outcomes on a staged wedding and checks who appears, where they walk, the state
 * they take and when the outcome goes on. A test stages the level, makes an outcome from JSON,
 * runs it and then advances frames while it reads states, positions, the log and the finish time.
 * Tables hold one row per kind of arrival, per lacking piece and per answer to the stranger, and
 * single tests cover costumes, flashes, pace and guests. Resets in mid-scene check that no walk or
 * timer outlives the level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "OutcomeStage.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "game/actors/VisibleEntity.h"
#include "game/actors/VisibleEntityHolder.h"
#include "game/characters/DummyCharacter.h"
#include "game/characters/EntertainmentGuy.h"
#include "game/characters/Photographer.h"
#include "game/characters/Priest.h"
#include "game/characters/SpecificCharacter.h"
#include "game/characters/control/CharacterHolder.h"
#include "game/characters/states/FreezeState.h"
#include "game/characters/states/RoamingState.h"
#include "game/outcomes/spawning/EntertainmentGuySpawningOutcome.h"
#include "game/outcomes/spawning/GuestSpawningOutcome.h"
#include "game/outcomes/spawning/PhotographerSelectionOutcome.h"
#include "game/outcomes/spawning/PriestSelectionOutcome.h"
#include "game/outcomes/spawning/SpawnSpecificAndFightTarget.h"
#include "game/outcomes/spawning/SpawnSpecificAndWaitNearDoor.h"
#include "game/outcomes/spawning/SpecificCharacterSpawningOutcome.h"
#include "game/outcomes/spawning/StrangerOutcome.h"
#include "support/CaseName.h"
#include "support/FakeFields.h"

namespace {

using namespace Gameplay::Characters;
using namespace Gameplay::Outcomes::Spawning;
using Gameplay::Outcomes::Outcome;
using Point = Gameplay::Characters::Control::TargetPointType;

// One step at 60 frames per second. The timing checks allow two of these, about 0.033 seconds,
// because states are only seen between frames.
constexpr double Frame = 1.0 / 60.0;

class CharacterArrivalOutcomesTest : public Testing::OutcomeStage {
  protected:
    // The texture is a member of the fixture, so it stays alive as long as the assets table that
    // points to it is in use by a test.
    CharacterArrivalOutcomesTest() { strangerLook.file = "Characters/Stranger.png"; }

    // Builds the level for one test. The points in missing are left out on purpose, and guests
    // sets the size of the guest pool, not how many are present: nobody has been spawned yet.
    // Without a table priestTable stays null, so a test that reads it must keep withTable true.
    void StageWedding(int guests = 6, const std::vector<Point>& missing = {}, bool withTable = true) {
        if (withTable) {
            Engine::GameObject& items = ActorsRoot().CreateChild("VenueItems");
            AddActor(items.AddComponent<Gameplay::Actors::VisibleEntityHolder>());
            Engine::GameObject& table = items.CreateChild("PriestTable");
            table.transform().SetPosition(glm::vec3(3.0f, 0.0f, 6.0f));
            // The table starts hidden, so that a test can see the outcome show it.
            table.SetActive(false);
            Testing::FakeFields fields;
            fields.values["VisibleType"] = static_cast<int>(Gameplay::Actors::VisibleType::PriestTable);
            priestTable = &table.AddComponent<Gameplay::Actors::VisibleEntity>();
            priestTable->Fields(fields);
        }
        // One character for each role the tests bring in. Stranger2 is left out, and the rows that
        // expect it not to be found depend on that.
        Stage({{"Bride", CharacterType::Bride},
               {"SpecificCharacter", CharacterType::Groom},
               {"Photographer", CharacterType::Photographer},
               {"Priest", CharacterType::Priest},
               {"SpecificCharacter", CharacterType::ExGirlfriend},
               {"SpecificCharacter", CharacterType::Security},
               {"EntertainmentGuy", CharacterType::EntertainmentGuy},
               {"Stranger", CharacterType::Stranger}},
              guests, missing);
        // The key is the name by which the JSON of an outcome refers to this texture.
        assets["StrangerLook"] = &strangerLook;
    }

    // Picks the outcome type by its name, so that table rows can hold plain text. Any name not
    // matched above the last line builds a StrangerOutcome, so a new kind needs its own line here.
    Outcome& MakeKind(const std::string& kind, const std::string& json) {
        if (kind == "SpecificCharacterSpawningOutcome") return Make<SpecificCharacterSpawningOutcome>(json);
        if (kind == "SpawnSpecificAndFightTarget") return Make<SpawnSpecificAndFightTarget>(json);
        if (kind == "SpawnSpecificAndWaitNearDoor") return Make<SpawnSpecificAndWaitNearDoor>(json);
        if (kind == "EntertainmentGuySpawningOutcome") return Make<EntertainmentGuySpawningOutcome>(json);
        if (kind == "PhotographerSelectionOutcome") return Make<PhotographerSelectionOutcome>(json);
        if (kind == "PriestSelectionOutcome") return Make<PriestSelectionOutcome>(json);
        if (kind == "GuestSpawningOutcome") return Make<GuestSpawningOutcome>(json);
        return Make<StrangerOutcome>(json);
    }

    // Frames until the outcome has finished (or `seconds` have passed), noting when `walker` first stood
    // in `state` after walking and the state it held in the frame before the finish.
    struct Watch {
        // Seconds since the watch began; empty when the walker did not reach the state in time.
        std::optional<double> arrivedAt;
        std::string stateBeforeFinish;
        glm::vec3 positionAtArrival{0.0f};
    };
    // Call it straight after Run: the finish time counts from the run and the arrival from this
    // call, so frames in between would spoil their difference. The state is read before each
    // frame, which leaves stateBeforeFinish with the value held just before the frame that
    // finished. With the default of 30 seconds the loop gives up after 1800 frames.
    Watch RunWatching(const CharacterBase& walker, const std::string& state, double seconds = 30.0) {
        Watch watch;
        const double start = Engine::Time::time();
        bool walked = false;
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0) && !finished; ++frame) {
            const std::string now = StateOf(walker);
            if (now == "walking") walked = true;
            // A state held before the walk does not count as an arrival, and later frames do not
            // overwrite the first one.
            if (walked && now == state && !watch.arrivedAt) {
                watch.arrivedAt = Engine::Time::time() - start;
                watch.positionAtArrival = walker.transform().Position();
            }
            watch.stateBeforeFinish = now;
            loop->RunFrame();
        }
        return watch;
    }

    Engine::Texture strangerLook;
    Gameplay::Actors::VisibleEntity* priestTable = nullptr;
};

// One row per kind that brings a named character: who walks where, the state it takes on arrival and
// how long after the arrival the outcome goes on.
struct ArrivalCase {
    const char* kind;
    const char* json;
    CharacterType walker;
    Point destination;
    // Added to the destination: the fight row expects Security 1.5 units along x from the centre
    // point.
    glm::vec3 offset;
    const char* arrivedState;
    // Seconds from the arrival to the finish, not from the start of the run, so the length of the
    // walk does not matter.
    double delay;
};

// The delays of the kinds that take a characterType appear again in the test for a missing role
// further down; a changed delay has to be changed in both places.
const ArrivalCase kArrivals[] = {
    {"SpecificCharacterSpawningOutcome",
     R"({"characterType": "ExGirlfriend", "characterReaction": "Bad"})",
     CharacterType::ExGirlfriend,
     Point::Center,
     {0, 0, 0},
     "idle",
     1.5},
    {"SpawnSpecificAndFightTarget",
     R"({"characterType": "Security", "target": "ExGirlfriend", "offset": [1.5, 0, 0]})",
     CharacterType::Security,
     Point::Center,
     {1.5f, 0, 0},
     "fighting",
     4.5},
    {"SpawnSpecificAndWaitNearDoor",
     R"({"characterType": "Stranger", "characterTexture": "StrangerLook"})",
     CharacterType::Stranger,
     Point::StrangerPoint,
     {0, 0, 0},
     "frozen",
     0.5},
    {"EntertainmentGuySpawningOutcome",
     R"({"characterType": "EntertainmentGuy", "entertainmentAction": "Fireshow"})",
     CharacterType::EntertainmentGuy,
     Point::EntertainmentGuyPoint,
     {0, 0, 0},
     "performing",
     5.0},
    {"PhotographerSelectionOutcome",
     R"({"needPhotographer": true})",
     CharacterType::Photographer,
     Point::Center,
     {0, 0, 0},
     "idle",
     0.5},
};

// Lets gtest name the row in a failure message and not dump its bytes; it must share the namespace
// of the struct to be found.
void PrintTo(const ArrivalCase& c, std::ostream* os) {
    *os << c.kind;
}

class ArrivalKindsTest : public CharacterArrivalOutcomesTest,
                         public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(ArrivalKindsTest,
       TheCharacterAppearsAtTheSpawnWalksToItsPointAndTheOutcomeGoesOnItsDelayAfterArriving) {
    const ArrivalCase& row = GetParam();
    StageWedding();
    Outcome& outcome = MakeKind(row.kind, row.json);
    Run(outcome);
    SpecificCharacter* walker = Character(row.walker);
    ASSERT_NE(walker, nullptr);
    EXPECT_TRUE(Present(row.walker));
    // Position and state are read before the test runs a frame of its own, so they show the
    // character as the run left it.
    EXPECT_LE(FlatDistance(walker->transform().Position(), PointAt(Point::CharacterSpawningPoint)), 0.5f);
    EXPECT_EQ(StateOf(*walker), "walking");

    const Watch watch = RunWatching(*walker, row.arrivedState);
    // These two stop the test on failure, because the checks below read both optional values.
    ASSERT_TRUE(watch.arrivedAt) << "never stood " << row.arrivedState;
    ASSERT_TRUE(finished) << "never went on";
    EXPECT_EQ(finishes, 1);
    EXPECT_NEAR(*finished - *watch.arrivedAt, row.delay, 2 * Frame);
    // The character must still hold its arrival state right up to the finish; a state dropped
    // halfway through the wait shows up here.
    EXPECT_EQ(watch.stateBeforeFinish, row.arrivedState);
    EXPECT_LE(FlatDistance(watch.positionAtArrival, PointAt(row.destination) + row.offset), 0.3f);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.Empty()) << log.Lines().front();

    // Ten more seconds give a timer that fires twice the chance to raise the count.
    RunSeconds(10.0);
    EXPECT_EQ(finishes, 1);
}

TEST_F(CharacterArrivalOutcomesTest,
       ThePriestTableShowsWithOrWithoutAPriestAndThePriestWearsTheHatOnlyWhenUpgraded) {
    StageWedding();
    auto* priest = dynamic_cast<Priest*>(Character(CharacterType::Priest));
    EXPECT_FALSE(priestTable->gameObject().ActiveSelf());
    Run(Make<PriestSelectionOutcome>(R"({"needPriest": false})"));
    EXPECT_TRUE(priestTable->gameObject().ActiveSelf());
    // The two steps bracket the delay: no finish after 1.45 seconds, a finish by 1.55.
    RunSeconds(1.45);
    EXPECT_FALSE(finished);
    RunSeconds(0.1);
    EXPECT_TRUE(finished);
    EXPECT_EQ(StateOf(*priest), "hidden");
    Run(Make<PriestSelectionOutcome>(R"({"needPriest": true, "isUpgraded": true})"));
    EXPECT_TRUE(priest->Hat()->ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return finished.has_value(); }, 20.0));
    // The same priest still wears the hat from the run before, so this run has to take it off and
    // not merely leave it alone.
    Run(Make<PriestSelectionOutcome>(R"({"needPriest": true})"));
    EXPECT_FALSE(priest->Hat()->ActiveSelf());
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(CharacterArrivalOutcomesTest, AHiredPriestWithoutATableIsLoggedOnceAndTheOutcomeGoesOnAfterItsDelay) {
    // No guests, every point in place, but no holder for the table.
    StageWedding(0, {}, false);
    Run(Make<PriestSelectionOutcome>(R"({"needPriest": true})"));
    // The delay runs even though the priest never sets out, and 1.55 seconds is just past it.
    RunSeconds(1.55);
    EXPECT_TRUE(finished);
    EXPECT_EQ(StateOf(*Character(CharacterType::Priest)), "hidden");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines().front(), "Entity of type Gameplay.Actors.VisibleEntityHolder doesn't exist!");
}

// The kinds in this table differ from each other and consist of letters only, so each can serve as
// a test name. The instantiation also covers the parameterised test below it, because gtest pairs
// suites and rows only once all of them are registered.
INSTANTIATE_TEST_SUITE_P(Kinds, ArrivalKindsTest, ::testing::ValuesIn(kArrivals),
                         [](const auto& test) { return std::string(test.param.kind); });

// A reset cuts the scene short while the character walks, and again while the outcome waits after the
// arrival: the character is gone, nothing goes on later, and the next run plays the whole scene afresh.
TEST_P(ArrivalKindsTest, AResetWhileWalkingOrWaitingDropsTheSceneAndTheNextRunPlaysItWhole) {
    const ArrivalCase& row = GetParam();
    StageWedding();
    Outcome& outcome = MakeKind(row.kind, row.json);
    SpecificCharacter* walker = Character(row.walker);

    Run(outcome);
    RunSeconds(0.5);
    // Makes sure the reset really cuts into the walk; an early arrival would test something else.
    ASSERT_EQ(StateOf(*walker), "walking");
    ResetLevel();
    EXPECT_EQ(StateOf(*walker), "hidden");
    EXPECT_TRUE(allocator->SpecificCharacters().empty());
    // Twenty seconds give a forgotten walk or timer time to show itself.
    RunSeconds(20.0);
    EXPECT_FALSE(finished);
    EXPECT_EQ(StateOf(*walker), "hidden");

    Run(outcome);
    ASSERT_TRUE(RunUntil([&] { return StateOf(*walker) == row.arrivedState; }, 30.0));
    ResetLevel();
    // Waits ten seconds beyond the moment the cut timer would have fired: 15 seconds for the kind
    // with a delay of 5.
    RunSeconds(row.delay + 10.0);
    EXPECT_FALSE(finished);
    EXPECT_EQ(StateOf(*walker), "hidden");
    for (SpecificCharacter* character : holder->SpecificCharacters())
        EXPECT_EQ(StateOf(*character), "hidden");

    // The same outcome object runs a third time, so anything it kept from the two cut runs would
    // show in the start position, the timing or the finish count.
    Run(outcome);
    EXPECT_LE(FlatDistance(walker->transform().Position(), PointAt(Point::CharacterSpawningPoint)), 0.5f);
    const Watch watch = RunWatching(*walker, row.arrivedState);
    ASSERT_TRUE(watch.arrivedAt);
    ASSERT_TRUE(finished);
    EXPECT_NEAR(*finished - *watch.arrivedAt, row.delay, 2 * Frame);
    // The two cut runs added no finish, so the count is one.
    EXPECT_EQ(finishes, 1);
}

// With the role None there is no arrival to wait for, so the delay counts from the run itself.
// That is why the finish time is compared with the delay directly.
TEST_F(CharacterArrivalOutcomesTest, ANamedCharacterKindWithoutARoleBringsNobodyAndGoesOnAfterItsDelay) {
    StageWedding();
    const std::pair<const char*, double> kinds[] = {{"SpecificCharacterSpawningOutcome", 1.5},
                                                    {"SpawnSpecificAndFightTarget", 4.5},
                                                    {"SpawnSpecificAndWaitNearDoor", 0.5},
                                                    {"EntertainmentGuySpawningOutcome", 5.0}};
    for (const auto& [kind, delay] : kinds) {
        // One JSON text serves every kind in the list. The target matters for the fight kind,
        // which must not bring the Groom either.
        Outcome& outcome = MakeKind(kind, R"({"characterType": "None", "target": "Groom"})");
        Run(outcome);
        ASSERT_TRUE(RunUntil([&] { return finished.has_value(); }, 10.0)) << kind;
        EXPECT_NEAR(*finished, delay, 2 * Frame) << kind;
        EXPECT_TRUE(allocator->SpecificCharacters().empty()) << kind;
    }
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(CharacterArrivalOutcomesTest,
       WithoutAPhotographerAThirdOfTheGuestsFlashAndTheOutcomeGoesOnAfterFiveSeconds) {
    // Eight is the largest number of guests in the cases, and the pool must be able to supply it.
    StageWedding(8);
    Outcome& outcome = Make<PhotographerSelectionOutcome>(R"({"needPhotographer": false})");
    // Guests present -> cameras flashing (a third, rounded to the nearest guest).
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {4, 1}, {5, 2}, {7, 2}, {8, 3}};
    for (const auto& [guests, flashes] : cases) {
        // Sends the guests of the case before away, so that exactly the wanted number is present.
        ResetLevel();
        allocator->SpawnGuests(guests, spawnPoint);
        // Plays add up over the cases, so the count before the run is kept for each guest and
        // subtracted afterwards. The holder lists the whole pool, which means a flash by a guest
        // who is not present would be counted too.
        std::vector<std::size_t> before;
        for (DummyCharacter* guest : holder->DummyCharacters())
            before.push_back(EffectPlays(*guest, "Flash"));
        Run(outcome);
        int flashed = 0;
        for (std::size_t i = 0; i < before.size(); ++i)
            flashed += static_cast<int>(EffectPlays(*holder->DummyCharacters()[i], "Flash") - before[i]);
        EXPECT_EQ(flashed, flashes) << guests << " guests";
        // No finish after 4.9 seconds, a finish by 5.1.
        RunSeconds(4.9);
        EXPECT_FALSE(finished) << guests << " guests";
        RunSeconds(0.2);
        EXPECT_TRUE(finished) << guests << " guests";
        // Without a hired photographer the character itself must not appear.
        EXPECT_EQ(StateOf(*Character(CharacterType::Photographer)), "hidden");
    }
}

TEST_F(CharacterArrivalOutcomesTest,
       TheHiredPhotographerWearsWhatEachRunSaysAndFlashesThreeSecondsAfterAppearing) {
    StageWedding();
    auto* photographer = dynamic_cast<Photographer*>(Character(CharacterType::Photographer));
    ASSERT_NE(photographer, nullptr);
    // The check on the headphones depends on the key "headohones", so the spelling has to stay the
    // same as in the outcome.
    Outcome& dressed =
        Make<PhotographerSelectionOutcome>(R"({"needPhotographer": true, "headohones": true, "hat": true})");
    Outcome& plain = Make<PhotographerSelectionOutcome>(R"({"needPhotographer": true})");
    Run(dressed);
    EXPECT_TRUE(photographer->Headphones()->ActiveSelf());
    EXPECT_TRUE(photographer->Hat()->ActiveSelf());
    RunSeconds(2.9);
    EXPECT_EQ(EffectPlays(*photographer, "Flash"), 0u);
    // Still on the way just before the flash, which shows that the three seconds count from the
    // appearance and not from the arrival.
    EXPECT_EQ(StateOf(*photographer), "walking");
    RunSeconds(0.2);
    // The flash falls between 2.9 and 3.1 seconds, and it happens once.
    EXPECT_EQ(EffectPlays(*photographer, "Flash"), 1u);
    ASSERT_TRUE(RunUntil([&] { return finished.has_value(); }, 20.0));
    ResetLevel();
    Run(plain);
    // The second outcome says nothing about clothes, and that has to remove what the first one put
    // on the same character.
    EXPECT_FALSE(photographer->Headphones()->ActiveSelf());
    EXPECT_FALSE(photographer->Hat()->ActiveSelf());
}

// The three outcomes share one entertainer, so every run must set each part of the costume,
// including the parts it leaves off.
TEST_F(CharacterArrivalOutcomesTest,
       TheEntertainersCostumeFollowsItsFlagsOnEveryRunAndItLeavesAsTheOutcomeGoesOn) {
    StageWedding();
    auto* guy = dynamic_cast<EntertainmentGuy*>(Character(CharacterType::EntertainmentGuy));
    ASSERT_NE(guy, nullptr);
    Outcome& clown = Make<EntertainmentGuySpawningOutcome>(
        R"({"characterType": "EntertainmentGuy", "needHat": true, "needClown": true, "entertainmentAction": "Acrobat",
            "characterTexture": "StrangerLook"})");
    Outcome& magician = Make<EntertainmentGuySpawningOutcome>(
        R"({"characterType": "EntertainmentGuy", "needHat": true, "entertainmentAction": "Magician"})");
    Outcome& speaker = Make<EntertainmentGuySpawningOutcome>(R"({"characterType": "EntertainmentGuy"})");

    Run(clown);
    EXPECT_TRUE(guy->Hat()->ActiveSelf());
    EXPECT_TRUE(guy->Clown()->ActiveSelf());
    EXPECT_EQ(guy->CurrentAction(), EntertainmentActionType::Acrobat);
    EXPECT_EQ(guy->VisualRenderer()->material()->mainTexture(), &strangerLook);
    ASSERT_TRUE(RunUntil([&] { return finished.has_value(); }, 30.0));
    // The outcome goes on and the entertainer sets off back in the same frame.
    EXPECT_EQ(StateOf(*guy), "walking");
    // The entertainer stops counting as present as soon as it sets off, although it is still
    // visible and walking.
    EXPECT_FALSE(Present(CharacterType::EntertainmentGuy));
    // It is hidden only at the end of the way back, at the point where it came in.
    ASSERT_TRUE(RunUntil([&] { return StateOf(*guy) == "hidden"; }, 30.0));
    EXPECT_LE(FlatDistance(guy->transform().Position(), PointAt(Point::CharacterSpawningPoint)), 0.3f);

    Run(magician);
    EXPECT_TRUE(guy->Hat()->ActiveSelf());
    EXPECT_FALSE(guy->Clown()->ActiveSelf());
    EXPECT_EQ(guy->CurrentAction(), EntertainmentActionType::Magician);
    ASSERT_TRUE(RunUntil([&] { return finished.has_value(); }, 30.0));
    // Starts right after the finish, without waiting for the entertainer to be hidden as the first
    // run did.
    Run(speaker);
    EXPECT_FALSE(guy->Hat()->ActiveSelf());
    EXPECT_FALSE(guy->Clown()->ActiveSelf());
    // With no action in the JSON the entertainer speaks.
    EXPECT_EQ(guy->CurrentAction(), EntertainmentActionType::Speaking);
}

// Walking in uses a speed of 3.5. On arrival at the centre it drops to half, 1.75, and one emoji
// appears; neither may happen earlier. The stranger sent to the door keeps 3.5, so the slower pace
// belongs to the kind of outcome and not to arriving as such.
TEST_F(CharacterArrivalOutcomesTest,
       ACharacterSentToTheCentreReactsAndStrollsFromThenOnTheOthersKeepTheirPace) {
    StageWedding();
    Outcome& centre = Make<SpecificCharacterSpawningOutcome>(
        R"({"characterType": "ExGirlfriend", "characterReaction": "Bad"})");
    Outcome& door = Make<SpawnSpecificAndWaitNearDoor>(R"({"characterType": "Stranger"})");
    SpecificCharacter* ex = Character(CharacterType::ExGirlfriend);
    Run(centre);
    EXPECT_FLOAT_EQ(ex->Agent()->speed, 3.5f);
    EXPECT_EQ(EmojiCount(*ex), 0u);
    ASSERT_TRUE(RunUntil([&] { return StateOf(*ex) == "idle"; }, 20.0));
    EXPECT_FLOAT_EQ(ex->Agent()->speed, 1.75f);
    EXPECT_EQ(EmojiCount(*ex), 1u);
    Run(door);
    ASSERT_TRUE(RunUntil([&] { return finished.has_value(); }, 20.0));
    EXPECT_FLOAT_EQ(Character(CharacterType::Stranger)->Agent()->speed, 3.5f);
}

TEST_F(CharacterArrivalOutcomesTest, APresentFightTargetKeepsWhatItIsDoingAndDoesNotFightBack) {
    StageWedding();
    // The target is placed away from the centre, so the end point shows whether the attacker goes
    // to the target itself: (4, 0, 0) plus the offset (0, 0, -1.5) is (4, 0, -1.5).
    SpecificCharacter* groom = allocator->SpawnSpecific(CharacterType::Groom, glm::vec3(4.0f, 0.0f, 0.0f));
    groom->SetState<FreezeState>();
    Outcome& outcome = Make<SpawnSpecificAndFightTarget>(
        R"({"characterType": "ExGirlfriend", "target": "Groom", "offset": [0, 0, -1.5]})");
    Run(outcome);
    SpecificCharacter* ex = Character(CharacterType::ExGirlfriend);
    const Watch watch = RunWatching(*ex, "fighting");
    ASSERT_TRUE(watch.arrivedAt);
    EXPECT_LE(FlatDistance(watch.positionAtArrival, glm::vec3(4.0f, 0.0f, -1.5f)), 0.3f);
    // The groom was frozen before the run and must still be frozen after the fight, which shows
    // that the outcome leaves a present target alone.
    EXPECT_EQ(StateOf(*groom), "frozen");
    // Groom and attacker only: the target was already there and must not be brought in again.
    EXPECT_EQ(allocator->SpecificCharacters().size(), 2u);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(CharacterArrivalOutcomesTest, GuestsAppearAroundTheSpawnWalkInAndTheOutcomeGoesOnFiveSecondsLater) {
    // A pool of five, of which the first run takes three.
    StageWedding(5);
    Outcome& outcome = Make<GuestSpawningOutcome>(R"({"addingAmount": 3})");
    Run(outcome);
    ASSERT_EQ(allocator->GuestAmount(), 3);
    for (DummyCharacter* guest : allocator->DummyCharacters()) {
        EXPECT_LE(FlatDistance(guest->transform().Position(), PointAt(Point::CharacterSpawningPoint)), 4.01f);
        EXPECT_EQ(StateOf(*guest), "walking in");
    }
    // The finish falls between 4.95 and 5.05 seconds after the run, whether or not the guests have
    // arrived.
    RunSeconds(4.95);
    EXPECT_FALSE(finished);
    RunSeconds(0.1);
    ASSERT_TRUE(finished);
    // The pool holds two more: a second run brings those and goes on as usual.
    Run(outcome);
    // The outcome asks for three more, which would make six, but the pool ends at five; the
    // shortage is not logged either.
    EXPECT_EQ(allocator->GuestAmount(), 5);
    RunSeconds(5.1);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

// What the level lacks -> the one line logged; the outcome still goes on after its delay, with nobody
// left walking.
struct MissingCase {
    const char* kind;
    const char* json;
    // The point left out of the level. Rows about a missing character give InitialGuest here, a
    // point whose absence adds no line of its own to the log.
    Point missingPoint;
    bool hideCharacter;
    const char* line;
    double delay;
};

// The texts are compared letter by letter, so "Character" and "Chracter" must each stay as the
// outcome in question logs them. In the StrangerOutcome row the stranger exists in the level but
// has not been spawned, and that already counts as not found.
const MissingCase kMissing[] = {
    {"SpecificCharacterSpawningOutcome", R"({"characterType": "ExGirlfriend"})", Point::Center, false,
     "There is no point of type Center", 1.5},
    {"SpecificCharacterSpawningOutcome", R"({"characterType": "Stranger2"})", Point::InitialGuest, false,
     "Character of type Stranger2 wasn't found!", 1.5},
    {"SpawnSpecificAndWaitNearDoor", R"({"characterType": "Stranger"})", Point::StrangerPoint, false,
     "There is no point of type StrangerPoint", 0.5},
    {"SpawnSpecificAndFightTarget", R"({"characterType": "Security", "target": "Stranger2"})",
     Point::InitialGuest, false, "Character of type Stranger2 wasn't found!", 4.5},
    {"EntertainmentGuySpawningOutcome", R"({"characterType": "EntertainmentGuy"})",
     Point::EntertainmentGuyPoint, false, "There is no point of type EntertainmentGuyPoint", 5.0},
    {"EntertainmentGuySpawningOutcome", R"({"characterType": "EntertainmentGuy"})",
     Point::CharacterSpawningPoint, false, "There is no point of type CharacterSpawningPoint", 5.0},
    {"PhotographerSelectionOutcome", R"({"needPhotographer": true})", Point::Center, false,
     "There is no point of type Center", 0.5},
    {"GuestSpawningOutcome", R"({"addingAmount": 2})", Point::CharacterSpawningPoint, false,
     "There is no point of type CharacterSpawningPoint", 5.0},
    {"StrangerOutcome", R"({"canComeIn": true})", Point::InitialGuest, false,
     "Chracter of type Stranger wasn't found!", 1.0},
};

void PrintTo(const MissingCase& c, std::ostream* os) {
    *os << c.kind << " without what logs \"" << c.line << "\"";
}

class MissingPiecesTest : public CharacterArrivalOutcomesTest,
                          public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingPiecesTest, TheLookupLogsOneLineAndTheOutcomeStillGoesOnAfterItsDelay) {
    const MissingCase& row = GetParam();
    StageWedding(4, {row.missingPoint});
    Outcome& outcome = MakeKind(row.kind, row.json);
    Run(outcome);
    // Stops a tenth of a second short of the delay and then goes a tenth past it: for 1.5 seconds
    // the checks fall at 1.4 and 1.6.
    RunSeconds(row.delay - 0.1);
    EXPECT_FALSE(finished);
    RunSeconds(0.2);
    EXPECT_TRUE(finished);
    ASSERT_EQ(log.Lines().size(), 1u) << log.Lines().back();
    EXPECT_EQ(log.Lines().front(), row.line);
    // A character may have been spawned before the lookup failed, but it must not be left on its
    // way to nowhere.
    for (SpecificCharacter* character : allocator->SpecificCharacters())
        EXPECT_NE(StateOf(*character), "walking");
    EXPECT_EQ(allocator->GuestAmount(), 0);
}

// The same kind appears in several rows, so the row index is added to keep the test names unique,
// as gtest requires: the first two rows end in _0 and _1.
INSTANTIATE_TEST_SUITE_P(Kinds, MissingPiecesTest, ::testing::ValuesIn(kMissing), [](const auto& test) {
    return std::string(test.param.kind) + "_" + std::to_string(test.index);
});

// The stranger waiting at the gate, and what each answer does with it and with the groom.
struct StrangerCase {
    const char* name;
    const char* json;
    const char* groomBefore;  // "roaming", "frozen" or "absent"
    // The state after the long wait at the end of the test, when a stranger who was sent off has
    // had time to leave.
    const char* strangerAfter;
    // The state at the finish, before that wait.
    const char* groomAfter;
    bool fights;
};

// An empty JSON object is the plain refusal: no entry, no fight, no police.
const StrangerCase kStrangers[] = {
    {"FightsARoamingGroomWhoStandsIdleAfter", R"({"canComeIn": true, "needFight": true})", "roaming",
     "hidden", "idle", true},
    {"FightsAFrozenGroomWhoIsFrozenAgain", R"({"canComeIn": true, "needFight": true})", "frozen", "hidden",
     "frozen", true},
    {"LetInMinglesAndStays", R"({"canComeIn": true})", "frozen", "roaming", "frozen", false},
    {"TakenByThePoliceVanishesAtOnce", R"({"takenByPolice": true})", "frozen", "hidden", "frozen", false},
    {"SentOffWalksOutAndIsHidden", R"({})", "frozen", "hidden", "frozen", false},
};

void PrintTo(const StrangerCase& c, std::ostream* os) {
    *os << c.name;
}

class StrangerAnswersTest : public CharacterArrivalOutcomesTest,
                            public ::testing::WithParamInterface<StrangerCase> {};

// Both characters are placed by hand first, since the outcome expects the stranger to be waiting
// already. The timing depends on the branch: with a fight it is measured from the moment the fight
// begins, otherwise from the run.
TEST_P(StrangerAnswersTest,
       TheStrangerAndTheGroomEndAsTheAnswerSaysAndTheOutcomeGoesOnOneSecondAfterItsAction) {
    const StrangerCase& row = GetParam();
    StageWedding();
    SpecificCharacter* stranger =
        allocator->SpawnSpecific(CharacterType::Stranger, PointAt(Point::StrangerPoint));
    stranger->SetState<FreezeState>();
    SpecificCharacter* groom = allocator->SpawnSpecific(CharacterType::Groom, glm::vec3(-3.0f, 0.0f, 0.0f));
    if (std::string(row.groomBefore) == "roaming")
        groom->SetState<RoamingState>();
    else
        groom->SetState<FreezeState>();
    const glm::vec3 groomStart = groom->transform().Position();
    Outcome& outcome = Make<StrangerOutcome>(row.json);
    Run(outcome);

    if (row.fights) {
        // The groom is held still at once, while the stranger is still on the way, so the target
        // does not wander off.
        EXPECT_EQ(StateOf(*groom), "frozen");
        ASSERT_TRUE(RunUntil([&] { return StateOf(*stranger) == "fighting"; }, 20.0));
        const double arrivedAt = Engine::Time::time();
        EXPECT_EQ(StateOf(*groom), "fighting");
        // The stranger stops beside the groom, one unit along x and one back along z, and not on
        // the same spot.
        EXPECT_LE(FlatDistance(stranger->transform().Position(),
                               groom->transform().Position() + glm::vec3(1, 0, -1)),
                  0.5f);
        ASSERT_TRUE(RunUntil([&] { return finished.has_value(); }, 10.0));
        // The outcome goes on four seconds after both have started to fight.
        EXPECT_NEAR(Engine::Time::time() - arrivedAt, 4.0, 2 * Frame);
    } else {
        RunSeconds(0.95);
        EXPECT_FALSE(finished);
        RunSeconds(0.1);
        ASSERT_TRUE(finished);
        // Without a fight the groom must not be moved at all.
        EXPECT_LE(FlatDistance(groom->transform().Position(), groomStart), 0.01f);
    }
    EXPECT_EQ(StateOf(*groom), row.groomAfter);
    // Long enough for the walk out to end, and for a second finish to show up in the count below.
    RunSeconds(25.0);
    EXPECT_EQ(StateOf(*stranger), row.strangerAfter);
    // Presence and visibility have to agree: a hidden stranger is no longer listed, a roaming one
    // still is.
    EXPECT_EQ(Present(CharacterType::Stranger), std::string(row.strangerAfter) != "hidden");
    // A stranger who leaves on foot ends at the spawn point, but the police case vanishes on the
    // spot and is exempt. The exemption goes by the row's name, so renaming that row means
    // changing it here too.
    if (std::string(row.strangerAfter) == "hidden" &&
        std::string(row.name) != "TakenByThePoliceVanishesAtOnce") {
        EXPECT_LE(FlatDistance(stranger->transform().Position(), PointAt(Point::CharacterSpawningPoint)),
                  0.3f);
    }
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

INSTANTIATE_TEST_SUITE_P(Answers, StrangerAnswersTest, ::testing::ValuesIn(kStrangers), Testing::CaseName{});

TEST_F(CharacterArrivalOutcomesTest, APoliceTakeawayHidesTheStrangerInTheSameFrame) {
    StageWedding();
    SpecificCharacter* stranger =
        allocator->SpawnSpecific(CharacterType::Stranger, PointAt(Point::StrangerPoint));
    allocator->SpawnSpecific(CharacterType::Groom, glm::vec3(0.0f));
    // Both flags are set and a groom is there to fight, so this also shows that the police answer
    // wins over the fight.
    Run(Make<StrangerOutcome>(R"({"takenByPolice": true, "needFight": true})"));
    EXPECT_EQ(StateOf(*stranger), "hidden");
}

TEST_F(CharacterArrivalOutcomesTest,
       AFightWithoutAGroomIsLoggedOnceAndTheStrangerWaitsWhileTheOutcomeGoesOn) {
    StageWedding();
    SpecificCharacter* stranger =
        allocator->SpawnSpecific(CharacterType::Stranger, PointAt(Point::StrangerPoint));
    stranger->SetState<FreezeState>();
    Run(Make<StrangerOutcome>(R"({"canComeIn": true, "needFight": true})"));
    // Just past one second, the delay used when there is no fight.
    RunSeconds(1.05);
    EXPECT_TRUE(finished);
    // The fight was called off, so the stranger keeps the state it had at the gate.
    EXPECT_EQ(StateOf(*stranger), "frozen");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines().front(), "Chracter of type Groom wasn't found!");
}

TEST_F(CharacterArrivalOutcomesTest,
       AResetDuringTheStrangersFightLeavesNothingToFinishAndTheNextFightPlaysWhole) {
    StageWedding();
    Outcome& outcome = Make<StrangerOutcome>(R"({"canComeIn": true, "needFight": true})");
    // These pointers serve for the whole test, because a reset hides the characters and spawning
    // brings the same objects back.
    SpecificCharacter* stranger = Character(CharacterType::Stranger);
    SpecificCharacter* groom = Character(CharacterType::Groom);
    // Cuts the scene once during the approach and once during the fight, since each phase has
    // something different to drop.
    for (const char* cutAt : {"walking", "fighting"}) {
        // The reset of the round before has hidden both characters, so each round has to place
        // them again.
        allocator->SpawnSpecific(CharacterType::Stranger, PointAt(Point::StrangerPoint))
            ->SetState<FreezeState>();
        allocator->SpawnSpecific(CharacterType::Groom, glm::vec3(-3.0f, 0.0f, 0.0f))->SetState<FreezeState>();
        Run(outcome);
        ASSERT_TRUE(RunUntil([&] { return StateOf(*stranger) == cutAt; }, 20.0)) << cutAt;
        ResetLevel();
        // Fifteen seconds is well beyond the four a fight takes, so a timer that survived the
        // reset would have fired by then.
        RunSeconds(15.0);
        EXPECT_FALSE(finished) << cutAt;
        EXPECT_EQ(StateOf(*stranger), "hidden") << cutAt;
        EXPECT_EQ(StateOf(*groom), "hidden") << cutAt;
    }
    allocator->SpawnSpecific(CharacterType::Stranger, PointAt(Point::StrangerPoint))->SetState<FreezeState>();
    allocator->SpawnSpecific(CharacterType::Groom, glm::vec3(-3.0f, 0.0f, 0.0f))->SetState<FreezeState>();
    Run(outcome);
    const Watch watch = RunWatching(*stranger, "fighting");
    ASSERT_TRUE(watch.arrivedAt);
    ASSERT_TRUE(finished);
    // The full four seconds again: nothing of the two cut fights may shorten the last one.
    EXPECT_NEAR(*finished - *watch.arrivedAt, 4.0, 2 * Frame);
    EXPECT_EQ(finishes, 1);
}

}  // namespace
