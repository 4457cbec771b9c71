/*
 * Runs scripted scenes on the stage and checks who stands, walks or is hidden, and when the
 * outcome goes on. Kinds that finish after a fixed time share a table and two parameterized tests,
 * one playing to the end and one reset halfway. Separate tests cover scenes that depend on
 * arrivals, absent characters or earlier outcomes. Characters are spawned and frozen before Run,
 * so a later change of state comes from the scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "OutcomeStage.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/characters/Bride.h"
#include "game/characters/DummyCharacter.h"
#include "game/characters/SpecificCharacter.h"
#include "game/characters/control/CharacterHolder.h"
#include "game/characters/states/FreezeState.h"
#include "game/characters/states/IdleState.h"
#include "game/outcomes/behavioral/wedding_related/BrideDressOutcome.h"
#include "game/outcomes/behavioral/wedding_related/ExFightOutcome.h"
#include "game/outcomes/behavioral/wedding_related/NewlywedsArrivingOutcome.h"
#include "game/outcomes/character_related/ForcingToLeaveAssignedGuestOutcome.h"
#include "game/outcomes/character_related/VisualizingCharacterEffectOutcome.h"
#include "support/CaseName.h"

namespace {

using namespace Gameplay::Characters;
using namespace Gameplay::Outcomes::CharacterRelated;
using namespace Gameplay::Outcomes::Behavioral::WeddingRelated;
using Gameplay::Outcomes::Outcome;
using Point = Gameplay::Characters::Control::TargetPointType;

class ScriptedSceneOutcomesTest : public Testing::OutcomeStage {
  protected:
    // Builds the four named characters but brings none of them in; a test spawns those its scene
    // should find present.
    void StageWedding(int guests = 6) {
        Stage({{"Bride", CharacterType::Bride},
               {"SpecificCharacter", CharacterType::Groom},
               {"SpecificCharacter", CharacterType::ExGirlfriend},
               {"SpecificCharacter", CharacterType::Security}},
              guests);
    }
    // Needed because Make takes its type at compile time while the table holds names. Any name not
    // listed gives an ExFightOutcome, so a new kind in the table needs a branch here.
    Outcome& MakeKind(const std::string& kind, const std::string& json) {
        if (kind == "ForcingToLeaveAssignedGuestOutcome")
            return Make<ForcingToLeaveAssignedGuestOutcome>(json);
        if (kind == "VisualizingCharacterEffectOutcome") return Make<VisualizingCharacterEffectOutcome>(json);
        if (kind == "BrideDressOutcome") return Make<BrideDressOutcome>(json);
        return Make<ExFightOutcome>(json);
    }
    // Puts the ex near the centre and freezes her. Without the freeze, "frozen" in the table would
    // not mean that the scene left her alone.
    SpecificCharacter* BringEx() {
        SpecificCharacter* ex =
            allocator->SpawnSpecific(CharacterType::ExGirlfriend, glm::vec3(2.0f, 0.0f, 2.0f));
        ex->SetState<FreezeState>();
        return ex;
    }
    // The same for the bride, four units to the ex's side.
    SpecificCharacter* BringBride() {
        SpecificCharacter* bride =
            allocator->SpawnSpecific(CharacterType::Bride, glm::vec3(-2.0f, 0.0f, 2.0f));
        bride->SetState<FreezeState>();
        return bride;
    }
};

// Kinds that go on a fixed time after they began: the time, and what stands where in the moment before.
struct TimedCase {
    const char* name;
    const char* kind;
    const char* json;
    // Seconds of game time from Run to the finish.
    double delay;
    // Also what she must be 20 seconds after the finish. "hidden" accepts "walking" in the moment
    // before, as she may still be on her way out.
    const char* exBefore;     // the ex's state just before the outcome goes on
    const char* brideBefore;  // the bride's
};

void PrintTo(const TimedCase& c, std::ostream* os) {
    *os << c.name;
}

// The ex's leaving takes 5 seconds, or 10 with the bride's fight first; the other three kinds take
// 3 and leave both women where they stood.
const TimedCase kTimed[] = {
    {"ExLeavesAlone", "ExFightOutcome", R"({"stateType": "Leave"})", 5.0, "hidden", "frozen"},
    {"ExLeavesAfterTheBridesFight", "ExFightOutcome", R"({"stateType": "FightWithBride"})", 10.0, "hidden",
     "frozen"},
    {"DressChanges", "BrideDressOutcome", R"({})", 3.0, "frozen", "frozen"},
    {"GuestMarked", "VisualizingCharacterEffectOutcome", R"({"play": true, "effectType": "Sleeping"})", 3.0,
     "frozen", "frozen"},
    {"MarkedGuestSentHome", "ForcingToLeaveAssignedGuestOutcome", R"({"effectType": "Sleeping"})", 3.0,
     "frozen", "frozen"},
};

class TimedScenesTest : public ScriptedSceneOutcomesTest, public ::testing::WithParamInterface<TimedCase> {};

// Brackets the finish from both sides. For a delay of 3 it must not have come at 2.95 seconds and
// must have come by 3.05.
TEST_P(TimedScenesTest, TheOutcomeGoesOnItsTimeAfterItBeganWithEveryoneWhereTheSceneLeavesThem) {
    const TimedCase& row = GetParam();
    StageWedding();
    // The two guest kinds need ordinary guests to act on; the other kinds run with the same crowd.
    allocator->SpawnGuests(4, spawnPoint);
    SpecificCharacter* ex = BringEx();
    SpecificCharacter* bride = BringBride();
    Run(MakeKind(row.kind, row.json));
    RunSeconds(row.delay - 0.05);
    EXPECT_FALSE(finished);
    EXPECT_EQ(StateOf(*bride), row.brideBefore);
    const std::string exNow = StateOf(*ex);
    EXPECT_TRUE(exNow == row.exBefore || (std::string(row.exBefore) == "hidden" && exNow == "walking"))
        << exNow;
    RunSeconds(0.1);
    ASSERT_TRUE(finished);
    EXPECT_EQ(finishes, 1);
    // Long enough for the ex to get out of sight, and for a second finish, if there were one, to
    // be counted.
    RunSeconds(20.0);
    EXPECT_EQ(StateOf(*ex), row.exBefore);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

// A reset halfway through: nothing goes on later, and everyone the scene moved is hidden.
TEST_P(TimedScenesTest, AResetHalfwayLeavesNothingToGoOnAndEveryoneHidden) {
    const TimedCase& row = GetParam();
    StageWedding();
    allocator->SpawnGuests(4, spawnPoint);
    SpecificCharacter* ex = BringEx();
    SpecificCharacter* bride = BringBride();
    Outcome& outcome = MakeKind(row.kind, row.json);
    Run(outcome);
    // Stops in the middle of the scene: at 5 seconds for the 10-second fight, at 1.5 for the short
    // kinds.
    RunSeconds(row.delay / 2.0);
    ResetLevel();
    // Runs well past the moment the outcome would have finished, so a timer that survived the
    // reset would show up as finished.
    RunSeconds(row.delay + 10.0);
    EXPECT_FALSE(finished);
    EXPECT_EQ(StateOf(*ex), "hidden");
    EXPECT_EQ(StateOf(*bride), "hidden");
    // Goes through the holder's list, so guests who were never spawned are checked along with the
    // four who were.
    for (DummyCharacter* guest : holder->DummyCharacters()) EXPECT_EQ(StateOf(*guest), "hidden");
    EXPECT_EQ(allocator->AssignedGuest(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TimedScenesTest, ::testing::ValuesIn(kTimed), Testing::CaseName{});

// Follows one guest through three outcomes that share the allocator's assigned guest: the first
// assigns it, the second stops the effect but keeps the assignment, and the third sends that guest
// away and clears it.
TEST_F(ScriptedSceneOutcomesTest, TheMarkedGuestIsTheOneSentHomeAndStaysMarkedWhenOnlyItsEffectStops) {
    StageWedding();
    allocator->SpawnGuests(5, spawnPoint);
    Run(Make<VisualizingCharacterEffectOutcome>(R"({"play": true, "effectType": "Sleeping"})"));
    // Read straight after Run, so the guest has to be chosen and frozen within that call, not on a
    // later frame.
    DummyCharacter* marked = allocator->AssignedGuest();
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(StateOf(*marked), "frozen");
    EXPECT_EQ(EffectPlays(*marked, "Sleeping"), 1u);
    Engine::GameObject* sleeping = marked->gameObject().FindPath("Effects/Sleeping");
    ASSERT_NE(sleeping, nullptr);
    EXPECT_TRUE(sleeping->ActiveSelf());
    // Lets the 3-second outcome finish before the next starts, so its finish is not counted for
    // the following run.
    RunSeconds(3.1);
    Run(Make<VisualizingCharacterEffectOutcome>(R"({"play": false, "effectType": "Sleeping"})"));
    EXPECT_FALSE(sleeping->ActiveSelf());
    EXPECT_EQ(StateOf(*marked), "idle");
    // Stopping the effect must not unassign the guest, or the send-off below would have nobody to
    // move.
    EXPECT_EQ(allocator->AssignedGuest(), marked);
    RunSeconds(3.1);
    Run(Make<ForcingToLeaveAssignedGuestOutcome>(R"({"effectType": "Sleeping"})"));
    EXPECT_EQ(StateOf(*marked), "walking");
    // The assignment and the guest count change as soon as the walk starts, so 5 guests become 4
    // while the guest is still in sight.
    EXPECT_EQ(allocator->AssignedGuest(), nullptr);
    EXPECT_EQ(allocator->GuestAmount(), 4);
    ASSERT_TRUE(RunUntil([&] { return StateOf(*marked) == "hidden"; }, 30.0));
    EXPECT_LE(FlatDistance(marked->transform().Position(), PointAt(Point::CharacterSpawningPoint)), 0.5f);
    // Nobody assigned now: a second send-off moves nobody and still goes on after 3 s.
    Run(Make<ForcingToLeaveAssignedGuestOutcome>(R"({})"));
    RunSeconds(3.05);
    EXPECT_TRUE(finished);
    EXPECT_EQ(allocator->GuestAmount(), 4);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(ScriptedSceneOutcomesTest, AnAbsentBrideIsBroughtToTheCentreForHerDress) {
    StageWedding();
    Run(Make<BrideDressOutcome>(R"({})"));
    // The holder knows the bride although she was never spawned by the test; the outcome has to
    // bring her in itself.
    auto* bride = dynamic_cast<Bride*>(Character(CharacterType::Bride));
    EXPECT_EQ(StateOf(*bride), "frozen");
    EXPECT_LE(FlatDistance(bride->transform().Position(), PointAt(Point::Center)), 0.3f);
    ASSERT_EQ(log.Lines().size(), 1u);
    // Compared letter for letter, so the spelling here has to stay the same as in the logged
    // message.
    EXPECT_EQ(log.Lines().front(), "Chracter of type Gameplay.Characters.Bride wasn't found!");
}

// This variant has no fixed length. It is a chain of arrivals, so the test waits for states, and
// uses exact times just for the pause between the two walks.
TEST_F(ScriptedSceneOutcomesTest,
       SecurityComesToTheExWaitsASecondAndTheOutcomeGoesOnWhenSecurityReachesTheDoor) {
    StageWedding();
    SpecificCharacter* ex = BringEx();
    SpecificCharacter* security = Character(CharacterType::Security);
    Run(Make<ExFightOutcome>(R"({"stateType": "LeaveWithSequrity"})"));
    EXPECT_EQ(StateOf(*security), "walking");
    ASSERT_TRUE(RunUntil([&] { return StateOf(*security) == "frozen"; }, 20.0));
    // Security stops one unit from the ex along negative z: with her at (2, 0, 2), near (2, 0, 1).
    EXPECT_LE(
        FlatDistance(security->transform().Position(), ex->transform().Position() + glm::vec3(0, 0, -1)),
        0.4f);
    EXPECT_EQ(StateOf(*ex), "frozen");
    // The pause is bracketed: at 0.95 seconds both still stand, and at 1.05 both walk.
    RunSeconds(0.95);
    EXPECT_EQ(StateOf(*ex), "frozen");
    RunSeconds(0.1);
    EXPECT_EQ(StateOf(*ex), "walking");
    EXPECT_EQ(StateOf(*security), "walking");
    EXPECT_FALSE(finished);
    // The time limit keeps a walk that never arrives from hanging the test.
    ASSERT_TRUE(RunUntil([&] { return finished.has_value(); }, 20.0));
    EXPECT_EQ(StateOf(*security), "frozen");
    EXPECT_LE(FlatDistance(security->transform().Position(), PointAt(Point::DoorPosition)), 0.3f);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

// Runs one outcome object three times with a level reset between the first two, which would expose
// a character remembered from an earlier run.
TEST_F(ScriptedSceneOutcomesTest, EveryRunOfTheExOutcomeWorksOnTheExPresentNowNotTheOneOfItsFirstRun) {
    StageWedding();
    Outcome& leave = Make<ExFightOutcome>(R"({"stateType": "Leave"})");
    SpecificCharacter* ex = BringEx();
    Run(leave);
    RunSeconds(5.1);
    ASSERT_TRUE(finished);
    // Sends the ex back out of the scene, so the second run looks for someone who is not there.
    ResetLevel();
    // The next level, before the ex has come: nobody is sent off, the miss is logged once.
    Run(leave);
    EXPECT_EQ(StateOf(*ex), "hidden");
    RunSeconds(5.1);
    EXPECT_TRUE(finished);
    EXPECT_EQ(StateOf(*ex), "hidden");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines().front(), "Chracter of type ExGirlfriend wasn't found!");
    // Then she comes in again, at another place, and the same outcome sends her off from there.
    ex = allocator->SpawnSpecific(CharacterType::ExGirlfriend, glm::vec3(-4.0f, 0.0f, 4.0f));
    ex->SetState<FreezeState>();
    Run(leave);
    EXPECT_EQ(StateOf(*ex), "walking");
    // She leaves the allocator's list when the walk begins, even though she is still visible.
    EXPECT_FALSE(Present(CharacterType::ExGirlfriend));
    RunSeconds(5.1);
    EXPECT_TRUE(finished);
    // The count covers the whole test: still the one line from the second run, so the third found
    // her.
    EXPECT_EQ(log.Lines().size(), 1u);
}

// With an ex this variant ends when security reaches the door. With nobody to fetch there is no
// walk to wait for, so it has to fall back on 5 seconds.
TEST_F(ScriptedSceneOutcomesTest, WithoutTheExNobodyMovesAndTheOutcomeStillGoesOnAfterItsTime) {
    StageWedding();
    Run(Make<ExFightOutcome>(R"({"stateType": "LeaveWithSequrity"})"));
    RunSeconds(5.05);
    EXPECT_TRUE(finished);
    // Security must not be brought in for nothing.
    EXPECT_EQ(StateOf(*Character(CharacterType::Security)), "hidden");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines().front(), "Chracter of type ExGirlfriend wasn't found!");
}

// The groom starts inside the scene and the bride has not been spawned, so the outcome must handle
// both a character who is present and one it has to bring in at the spawning point.
TEST_F(ScriptedSceneOutcomesTest, TheNewlywedsWalkToTheirPlacesAndBothTurnToTheGuestsWhenTheBrideArrives) {
    StageWedding();
    SpecificCharacter* groom = allocator->SpawnSpecific(CharacterType::Groom, glm::vec3(3.0f, 0.0f, -3.0f));
    groom->SetState<IdleState>();
    SpecificCharacter* bride = Character(CharacterType::Bride);
    Run(Make<NewlywedsArrivingOutcome>(R"({"vehicleType": "None"})"));
    EXPECT_EQ(StateOf(*groom), "walking");
    EXPECT_EQ(StateOf(*bride), "walking");
    EXPECT_LE(FlatDistance(bride->transform().Position(), PointAt(Point::CharacterSpawningPoint)), 0.5f);
    // Neither faces the guests while the bride walks in.
    const glm::vec3 facingGuests(0.0f, 0.0f, -1.0f);
    RunSeconds(0.5);
    // She walks from z = -14 towards z = 8, so she heads nearly the opposite way.
    EXPECT_GT(glm::distance(bride->transform().Forward(), facingGuests), 0.1f);
    ASSERT_TRUE(RunUntil([&] { return StateOf(*bride) == "frozen"; }, 30.0));
    // Time is noted on the frame she freezes; the finish is measured from here, since the length
    // of the walk is not fixed.
    const double arrived = Engine::Time::time();
    // Turned at her arrival (her standing turn has taken one frame of its quarter second since).
    EXPECT_LT(glm::distance(bride->transform().Forward(), facingGuests), 0.1f);
    EXPECT_LT(glm::distance(groom->transform().Forward(), facingGuests), 1e-3f);
    EXPECT_LE(FlatDistance(bride->transform().Position(), PointAt(Point::BrideStandingPoint)), 0.3f);
    ASSERT_TRUE(RunUntil([&] { return finished.has_value(); }, 5.0));
    // The outcome goes on one second after her arrival, give or take two frames at 60 a second,
    // about 0.033.
    EXPECT_NEAR(Engine::Time::time() - arrived, 1.0, 2.0 / 60.0);
    EXPECT_LE(FlatDistance(groom->transform().Position(), PointAt(Point::GroomStandingPoint)), 0.3f);
    // The groom, long frozen, keeps facing the guests; the bride ends in her standing turn.
    EXPECT_LT(glm::distance(groom->transform().Forward(), facingGuests), 1e-3f);
    // cos(160°) is about -0.94, where facing the guests squarely would give -1, so she ends 20
    // degrees off.
    EXPECT_NEAR(bride->transform().Forward().z, std::cos(glm::radians(160.0f)), 1e-3f);
    // Just the groom and the bride have come in; the ex and security, though built, stay out.
    EXPECT_EQ(allocator->SpecificCharacters().size(), 2u);
}

}  // namespace
