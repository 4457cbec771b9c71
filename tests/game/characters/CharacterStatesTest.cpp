/*
 * Puts single characters into their states and checks what each state does on entry, over time and
 * on leaving. The fixture spawns a priest and a groom in opposite corners; the entertainer and the
 * photographer stay hidden until a test spawns them. States are changed through SetState or
 * MoveToDestination, and frames are then run so that agents, timers and effects can act. Some
 * checks come straight after a change with no frame between, because leaving a state has to tidy
 * up at once.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "CharacterScene.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "game/characters/DummyCharacter.h"
#include "game/characters/EntertainmentGuy.h"
#include "game/characters/Photographer.h"
#include "game/characters/Priest.h"
#include "game/characters/control/CharacterHolder.h"
#include "game/characters/states/EntertainmentState.h"
#include "game/characters/states/FightState.h"
#include "game/characters/states/FreezeState.h"
#include "game/characters/states/IdleState.h"
#include "game/characters/states/MoveToWeddingState.h"
#include "game/characters/states/MovingState.h"
#include "game/characters/states/RoamingState.h"
#include "game/outcomes/Outcome.h"

namespace {

using namespace Gameplay::Characters;

// Measures over the floor only, so the height of a character does not matter.
float flatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

class CharacterStatesTest : public Testing::CharacterScene {
  protected:
    // Priest and groom start 16 units apart on the same side, so neither is in the other's way at
    // first.
    CharacterStatesTest() {
        Build({{"Priest", CharacterType::Priest},
               {"SpecificCharacter", CharacterType::Groom},
               {"EntertainmentGuy", CharacterType::EntertainmentGuy},
               {"Photographer", CharacterType::Photographer}},
              3);
        Start();
        priest = allocator->SpawnSpecific<Priest>(glm::vec3(-8.0f, 0.0f, -8.0f));
        groom = allocator->SpawnSpecific(CharacterType::Groom, glm::vec3(8.0f, 0.0f, -8.0f));
    }

    // A character without a state gives null, which counts as not being in the state. The types
    // are compared by value, since two type_info objects for one type need not share an address.
    bool IsIn(const CharacterBase& character, const std::type_info& state) {
        const std::type_info* current = character.CurrentStateType();
        return current && *current == state;
    }

    Priest* priest = nullptr;
    SpecificCharacter* groom = nullptr;
};

TEST_F(CharacterStatesTest, ANamedCharacterSentToTheCentreArrivesFreezesThenTurnsWithinAQuarterSecond) {
    int arrivals = 0;
    bool frozenWhenTold = false;
    priest->MoveToDestination<MovingState>(glm::vec3(0.0f), [&] {
        ++arrivals;
        // Taken inside the callback, because the order is what counts: the character must already
        // be frozen, with its agent off, when the arrival is reported.
        frozenWhenTold = IsIn(*priest, typeid(FreezeState)) && !priest->Agent()->Enabled();
    });
    ASSERT_TRUE(RunUntil([&] { return arrivals > 0; }, 10.0));
    EXPECT_TRUE(frozenWhenTold);
    EXPECT_LT(flatDistance(priest->transform().Position(), glm::vec3(0.0f)), 0.11f);
    EXPECT_EQ(priest->Agent()->avoidancePriority, 99);

    // The turn takes a quarter of a second; the extra frame makes sure its last step has run.
    RunSeconds(0.25 + 1.0 / 60.0);
    const glm::vec3 forward = priest->transform().Forward();
    // A turn of 160 degrees about the vertical gives a forward of (sin, cos), about 0.34 in x and
    // -0.94 in z.
    EXPECT_NEAR(forward.x, std::sin(glm::radians(160.0f)), 1e-3f);
    EXPECT_NEAR(forward.z, std::cos(glm::radians(160.0f)), 1e-3f);
    EXPECT_FALSE(priest->Agent()->Enabled());  // frozen: the finished turn does not switch it on
    EXPECT_EQ(arrivals, 1);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(CharacterStatesTest, TwoCharactersCrossingPathsBothArrive) {
    int arrived = 0;
    // The two diagonals are equally long and cross in the middle, so the walkers meet there and
    // have to get round each other.
    priest->MoveToDestination<MovingState>(glm::vec3(8.0f, 0.0f, 8.0f), [&] { ++arrived; });
    groom->MoveToDestination<MovingState>(glm::vec3(-8.0f, 0.0f, 8.0f), [&] { ++arrived; });
    ASSERT_TRUE(RunUntil([&] { return arrived == 2; }, 20.0));
    EXPECT_LT(flatDistance(priest->transform().Position(), glm::vec3(8.0f, 0.0f, 8.0f)), 0.11f);
    EXPECT_LT(flatDistance(groom->transform().Position(), glm::vec3(-8.0f, 0.0f, 8.0f)), 0.11f);
}

TEST_F(CharacterStatesTest, AWalkLeftAndEnteredAgainWithinOneFrameStillArrives) {
    int arrivals = 0;
    priest->MoveToDestination<MovingState>(glm::vec3(-2.0f, 0.0f, -8.0f), [&] { ++arrivals; });
    // The walk has to be under way before it is broken off.
    RunFrames(3);
    // Within one frame: leave the walk and start it again before the tick processor's next dispatch.
    priest->SetState<FightState>();
    priest->MoveToDestination<MovingState>(glm::vec3(-2.0f, 0.0f, -8.0f), [&] { ++arrivals; });
    EXPECT_TRUE(RunUntil([&] { return arrivals > 0; }, 10.0));

    // Twice within one frame, and entering the very class that is active.
    priest->MoveToDestination<MovingState>(glm::vec3(-8.0f, 0.0f, -2.0f), [&] { ++arrivals; });
    // SetState takes no destination, so the one given above, and its callback, must survive these
    // re-entries.
    priest->SetState<MovingState>();
    priest->SetState<IdleState>();
    priest->SetState<MovingState>();
    EXPECT_TRUE(RunUntil([&] { return arrivals > 1; }, 10.0));
    // Both callbacks of the first part and the one of the second raise the same counter. Two in
    // total means that the walk broken off never reported and no arrival was reported twice.
    EXPECT_EQ(arrivals, 2);
    EXPECT_TRUE(IsIn(*priest, typeid(FreezeState)));
}

TEST_F(CharacterStatesTest, AnEmptyCallbackClearsTheEarlierOne) {
    int calls = 0;
    priest->MoveToDestination<MovingState>(glm::vec3(-8.0f, 0.0f, -6.0f), [&] { ++calls; });
    ASSERT_TRUE(RunUntil([&] { return calls == 1; }, 5.0));
    // A null callback has to replace the old one. If it were ignored, the second arrival would
    // call the first walk's callback again.
    priest->MoveToDestination<MovingState>(glm::vec3(-8.0f, 0.0f, -3.0f), nullptr);
    ASSERT_TRUE(RunUntil([&] { return IsIn(*priest, typeid(FreezeState)); }, 5.0));
    // Gives a late call two frames to show itself.
    RunFrames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(CharacterStatesTest, IdleCharactersRoamToARoamingPointAndStandAgain) {
    groom->SetState<IdleState>();
    ASSERT_TRUE(RunUntil([&] { return IsIn(*groom, typeid(RoamingState)); }, 12.5));
    // No frame ran before the groom began to idle, so the clock can stand for the wait: not under
    // 5 seconds, and within the 12.5 allowed above.
    EXPECT_GE(Engine::Time::time(), 5.0);
    ASSERT_TRUE(RunUntil([&] { return IsIn(*groom, typeid(IdleState)); }, 15.0));
    // Starts above any distance possible on the floor, whose diagonal is about 57. The nearest
    // point is taken because the draw may pick any of the four.
    float nearest = 100.0f;
    for (Engine::Transform* point : roamingPoints)
        nearest = std::min(nearest, flatDistance(groom->transform().Position(), point->Position()));
    EXPECT_LT(nearest, 0.4f);
}

TEST_F(CharacterStatesTest, AFightShakesOnTheSpotAndEndsWhereItBegan) {
    const glm::vec3 start = groom->transform().Position();
    groom->SetState<FightState>();
    EXPECT_EQ(EffectPlays(*groom, "FightingBubble"), 1u);
    RunSeconds(0.4);
    EXPECT_NE(groom->transform().Position(), start);
    groom->SetState<FreezeState>();
    // Compared exactly, with no tolerance: leaving the fight puts back the stored position and
    // does not merely stop the shaking nearby.
    EXPECT_EQ(groom->transform().Position(), start);
    EXPECT_FALSE(groom->gameObject().FindPath("Effects/FightingBubble")->ActiveSelf());
}

TEST_F(CharacterStatesTest, HidingLeavesTheStateAndTheAgentOff) {
    groom->SetState<FightState>();
    // Returned in the middle of a fight, so hiding has to leave the running state properly.
    holder->ReturnCharcter(groom);
    EXPECT_EQ(groom->CurrentStateType(), nullptr);
    EXPECT_FALSE(groom->Agent()->Enabled());
    EXPECT_FALSE(groom->gameObject().ActiveSelf());
}

TEST_F(CharacterStatesTest, AMissingStateIsLoggedAndLeavesNoneActive) {
    groom->SetState<IdleState>();
    // The groom is a plain SpecificCharacter without this state. Idle is left although the new
    // state is not found, so he ends with none, and the one call logs two lines.
    groom->SetState<EntertainmentState>();
    EXPECT_EQ(groom->CurrentStateType(), nullptr);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0], "Entity of type Gameplay.Characters.EntertainmentState doesn't exist!");
    EXPECT_EQ(log.Lines()[1], "State of type Gameplay.Characters.EntertainmentState doesnt' exist!");
}

TEST_F(CharacterStatesTest, TheEntertainerPlaysOneActAtATimeAndTheBodyComesHome) {
    auto* guy = allocator->SpawnSpecific<EntertainmentGuy>(glm::vec3(0.0f, 0.0f, 4.0f));
    ASSERT_NE(guy, nullptr);
    // The act is chosen before the state is entered, since entering is what starts it.
    guy->SetCurrentAction(EntertainmentActionType::Speaking);
    guy->SetState<EntertainmentState>();
    EXPECT_EQ(EffectPlays(*guy, "SpeakingBubble"), 1u);
    RunSeconds(0.1);
    // The act moves the visual child relative to the character, so the local position shows it.
    EXPECT_NE(guy->VisualTransform()->LocalPosition(), glm::vec3(0.0f));

    guy->SetCurrentAction(EntertainmentActionType::Magician);
    // Enters the state that is already active. That must still end the first act: its bubble goes
    // and the body is back at zero before another frame runs.
    guy->SetState<EntertainmentState>();
    EXPECT_FALSE(guy->gameObject().FindPath("Effects/SpeakingBubble")->ActiveSelf());
    EXPECT_EQ(guy->VisualTransform()->LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(EffectPlays(*guy, "Focus"), 1u);
    RunSeconds(0.3);
    EXPECT_EQ(guy->VisualTransform()->LocalPosition(), glm::vec3(0.0f));  // magic does not move
}

TEST_F(CharacterStatesTest, ThePhotographerFlashesThreeSecondsAfterShowing) {
    auto* photographer = allocator->SpawnSpecific<Photographer>(glm::vec3(3.0f, 0.0f, 0.0f));
    ASSERT_NE(photographer, nullptr);
    EXPECT_EQ(EffectPlays(*photographer, "Appearing"), 1u);
    // The two runs bracket the moment: no flash at 2.9 seconds, exactly one at 3.1.
    RunSeconds(2.9);
    EXPECT_EQ(EffectPlays(*photographer, "Flash"), 0u);
    RunSeconds(0.2);
    EXPECT_EQ(EffectPlays(*photographer, "Flash"), 1u);
}

// A venue holds one character per role (the holder hands out the first of a type), so the reaction has one
// character to reach: the shown one of its role, nobody of another role, and nobody once hidden.
TEST_F(CharacterStatesTest, ASpecificReactionReachesTheShownCharacterOfItsRoleOnly) {
    Gameplay::Outcomes::Outcome::OnSpecificReaction.Invoke(CharacterType::Groom,
                                                           Reactions::ReactionType::Good);
    EXPECT_EQ(EmojiCount(*groom), 1u);
    EXPECT_EQ(EmojiCount(*priest), 0u);
    holder->ReturnCharcter(groom);
    Gameplay::Outcomes::Outcome::OnSpecificReaction.Invoke(CharacterType::Groom,
                                                           Reactions::ReactionType::Good);
    // Plays are counted over the whole test, so 1 is still the first reaction; a hidden groom who
    // reacted would make it 2.
    EXPECT_EQ(EmojiCount(*groom), 1u);
}

}  // namespace
