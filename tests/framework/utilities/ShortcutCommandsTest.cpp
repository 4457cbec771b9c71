/*
 * Drives ShortcutCommands against the real main scene, where Win, Fail, AddLevel and RemoveLevel
 * must have the same visible results as play: popups shown and the saved level number moved. The
 * fixture builds the commands from the running game's state machine and level service, and Play
 * brings the game into its first level. Time advances through RunSeconds, so the waits in the
 * tests are part of what is checked. The last scene test swaps in small substitutes to reach the
 * cases with no level or no developer step. ShortcutAction, which ties a key to an action, is
 * checked without a scene.
 */
#include "framework/utilities/shortcuts/ShortcutCommands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/infrastructure/EntryPoint.h"
#include "framework/infrastructure/Game.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/levels/ILevelService.h"
#include "framework/utilities/shortcuts/ShortcutAction.h"
#include "game/levels/Level.h"
#include "game/levels/LevelComponent.h"
#include "support/MainSceneTest.h"

namespace {

using Quillon::Services::Levels::ILevelService;
using Quillon::Utilities::Shortcuts::ShortcutAction;
using Quillon::Utilities::Shortcuts::ShortcutCommands;

const char* const kPlay = "Game/Canvas/Popups/PopupStart/Group/Popup/ButtonPlay";

// The shipped game with its first level playing; the commands are built the way a developer build
// would build them, over the game's state machine and level service.
class Shortcuts : public Testing::MainSceneTest {
  protected:
    Shortcuts() {
        levels = Locator().GetSingle<ILevelService>();
        commands = std::make_unique<ShortcutCommands>(entry->GetGame()->StateMachine(), *levels);
    }

    // Waits for the start popup before tapping its play button, then lets the level begin. A
    // failed ASSERT_TRUE leaves this helper but not the calling test, which would carry on.
    void Play() {
        RunSeconds(1.5);
        ASSERT_TRUE(events->TapPath(kPlay));
        RunSeconds(1.0);
    }
    // The popup must exist in the scene, active or not, because the result of Find is dereferenced
    // directly.
    bool Shown(const std::string& popup) const {
        return scene->Find("Game/Canvas/Popups/" + popup)->ActiveSelf();
    }

    ILevelService* levels = nullptr;
    std::unique_ptr<ShortcutCommands> commands;
};

TEST_F(Shortcuts, WinFinishesTheOccasionAndTheLevelCompletesAfterItsEffect) {
    Play();
    ASSERT_FALSE(Shown("LevelCompletionPopup"));
    commands->Win();
    // Still hidden after 2.9 seconds and shown by 3.4: the two waits bracket the length of the
    // effect.
    RunSeconds(2.9);
    EXPECT_FALSE(Shown("LevelCompletionPopup"));
    RunSeconds(0.5);
    EXPECT_TRUE(Shown("LevelCompletionPopup"));
    EXPECT_FALSE(Shown("LevelFailPopup"));
    EXPECT_EQ(levels->CurrentLevel(), 2);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(Shortcuts, FailFailsTheLevelAtOnce) {
    Play();
    commands->Fail();
    // A tenth of a second is enough, in contrast to the wait of about three seconds after Win.
    RunSeconds(0.1);
    EXPECT_TRUE(Shown("LevelFailPopup"));
    EXPECT_FALSE(Shown("LevelCompletionPopup"));
    EXPECT_EQ(levels->CurrentLevel(), 1);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(Shortcuts, AddAndRemoveLevelMoveTheSavedNumberAndReload) {
    Play();
    commands->AddLevel();
    // The number changes at once, before the reload has run.
    EXPECT_EQ(levels->CurrentLevel(), 2);
    RunSeconds(1.5);  // the curtain closes, the level reloads, the start popup opens again
    EXPECT_TRUE(Shown("PopupStart"));
    // Two removals take the number from 2 to 0; a third must hold it there instead of going
    // negative.
    commands->RemoveLevel();
    commands->RemoveLevel();
    EXPECT_EQ(levels->CurrentLevel(), 0);
    commands->RemoveLevel();
    EXPECT_EQ(levels->CurrentLevel(), 0);
}

// A level service over any level, for the cases the shipped game never has.
struct OneLevel : ILevelService {
    // Null by default, which is the case of no active level.
    Quillon::Services::Levels::LevelBase* level = nullptr;
    int CurrentLevel() const override { return 1; }
    // The commands under test are not expected to ask for level control; a call would end the
    // whole test process.
    Quillon::Services::Levels::ILevelControl& LevelControl() override { std::abort(); }
    Quillon::Services::Levels::LevelBase* ActiveLevelEntity() const override { return level; }
    void ResetLevel() override {}
    Quillon::Services::Levels::LevelBase* ShowLevel(Gameplay::Occasions::OccasionData&) override {
        return level;
    }
};

// A level of the game's class that offers developer tools none of its steps.
struct ClosedLevel : Gameplay::Levels::Level {
    using Level::Level;
    // Returning an empty set of steps makes the commands take their "method not found" path.
    DeveloperSteps developerSteps() override { return {}; }
};

TEST_F(Shortcuts, WithoutALevelOrWithoutTheStepOneLineIsLoggedAndNothingHappens) {
    Play();
    OneLevel none;
    ShortcutCommands commandsWithoutLevel(entry->GetGame()->StateMachine(), none);
    commandsWithoutLevel.Win();
    commandsWithoutLevel.Fail();
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"FinishOccasion: no level of the game's level class is active",
                                        "InvokeFailEvent: no level of the game's level class is active"}));
    // Cleared so that the second comparison sees just the lines of the closed level.
    log.Clear();

    auto* component =
        scene->Find("Game/Levels/WeddingLevel")->GetComponent<Gameplay::Levels::LevelComponent>();
    // Built over the shipped level's component but handed out through OneLevel, so the commands
    // reach this object and not the level that is playing.
    ClosedLevel closed(*component, Locator());
    bool ended = false;
    // Both endings set the same flag, so one check covers a win and a failure alike.
    closed.OnFailed.Add([&ended] { ended = true; });
    closed.OnCompleted.Add([&ended] { ended = true; });
    OneLevel one;
    one.level = &closed;
    ShortcutCommands commandsOnClosed(entry->GetGame()->StateMachine(), one);
    commandsOnClosed.Fail();
    commandsOnClosed.Win();
    // Longer than the win effect, so a delayed completion would have shown itself by now.
    RunSeconds(3.5);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"InvokeFailEvent method not found!",
                                                     "FinishOccasion method not found!"}));
    EXPECT_FALSE(ended);
    EXPECT_FALSE(Shown("LevelFailPopup"));
}

TEST(ShortcutAction, RunsItsActionWhenItHasOne) {
    int runs = 0;
    const ShortcutAction action('W', [&runs] { ++runs; });
    EXPECT_EQ(action.KeyCode(), 'W');
    action.DoAction();
    EXPECT_EQ(runs, 1);
    // With a null action, DoAction must return quietly instead of calling an empty function.
    ShortcutAction('F', nullptr).DoAction();
}

}  // namespace
