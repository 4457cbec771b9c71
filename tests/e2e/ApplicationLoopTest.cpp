/*
 * Checks the way from launch to the first level, from outside and from inside. The first two tests
 * run the game as a separate process and read its trace file afterwards, once with the autoplayer
 * and once without taps. The ShippedScene tests load the same content into the test process and
 * step the loop themselves, which lets them look at the curtain's colour and the HUD text between
 * steps.
 */
#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Trace.h"
#include "engine/prefs/Preferences.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/GameProcess.h"

namespace {

using Testing::Lines;

// The order in which the trace's kinds first show the start of a level, and where each was found.
std::vector<std::string> firstOccurrences(const std::vector<Testing::TraceLine>& trace,
                                          const std::vector<std::pair<std::string, std::string>>& wanted) {
    std::vector<std::string> found;
    // The search for each wanted entry starts just after the previous match, so the result proves
    // order as well as presence. With A, B, C wanted and a trace of A, C, B, the result is A, B:
    // by the time C is looked for, only the lines after B are left.
    std::size_t from = 0;
    for (const auto& [kind, name] : wanted) {
        for (std::size_t i = from; i < trace.size(); ++i) {
            const auto& line = trace[i];
            if (line.kind != kind) continue;
            // The field that identifies a line depends on its kind: sdk lines are told apart by
            // their call, taps by the path tapped, and the rest by name.
            const std::string value = kind == "sdk"   ? line.Get("call")
                                      : kind == "tap" ? line.Get("path")
                                                      : line.Get("name");
            if (value != name) continue;
            // An entry that is not found adds nothing and leaves the start position alone, so the
            // later entries are still searched and the failure output shows which one is absent.
            found.push_back(kind + ":" + name);
            from = i + 1;
            break;
        }
    }
    return found;
}

TEST(ApplicationLoop, StartsBehindTheCurtainOpensTheStartPopupAndPlaysOnTheAutoplayersTap) {
    Testing::TempDir dir;
    auto run = Testing::RunGame({"--headless", "--autoplay", "--seconds", "4", "--seed", "7", "--prefs",
                                 dir.File("prefs.json"), "--trace", dir.File("trace.jsonl")});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    auto trace = Testing::ReadTrace(dir.File("trace.jsonl"));
    const std::vector<std::pair<std::string, std::string>> road{
        {"sdk", "ready"},
        {"state", "LoadState"},
        {"state", "IdleState"},
        {"popup", "PopupStart"},
        {"tap", "Game/Canvas/Popups/PopupStart/Group/Popup/ButtonPlay"},
        {"state", "ActiveGameplayState"},
        {"sdk", "levelStarted"}};
    std::vector<std::string> expected;
    for (const auto& [kind, name] : road) expected.push_back(kind + ":" + name);
    EXPECT_EQ(firstOccurrences(trace, road), expected);
    // The road above is satisfied by a first match, so a second start of the level would pass it;
    // the count rules that out.
    auto started = Lines(trace, "sdk", "call", "levelStarted");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].Get("level"), "1");
    EXPECT_TRUE(Lines(trace, "log").empty());
}

TEST(ApplicationLoop, WithoutTapsTheGameWaitsOnTheStartPopup) {
    Testing::TempDir dir;
    auto run = Testing::RunGame({"--headless", "--seconds", "5", "--prefs", dir.File("prefs.json"), "--trace",
                                 dir.File("trace.jsonl")});
    ASSERT_EQ(run.status, 0) << run.errors;
    auto trace = Testing::ReadTrace(dir.File("trace.jsonl"));
    auto states = Lines(trace, "state");
    // LoadState and IdleState are the two expected here. A third state line would mean the game
    // had moved on without a tap.
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states.back().Get("name"), "IdleState");
    EXPECT_TRUE(Lines(trace, "sdk", "call", "levelStarted").empty());
}

// The shipped scene in this process, so the HUD can be read.
class ShippedScene : public Testing::EngineTest {
  protected:
    ShippedScene() {
        Engine::Preferences::Open("");
        Engine::Resources::SetContentRoot(WEDDING_SOURCE_CONTENT_DIR);
        // EXPECT is used because gtest's fatal assertions return from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(Engine::SceneLoader::LoadMain(*scene));
        scene->Start();
        events = std::make_unique<Engine::EventSystem>(*scene);
        loop->SetInputPhase([this] { events->ProcessInput(); });
    }
    ~ShippedScene() override {
        // The loop goes first because its input phase calls into the event system, which was built
        // on this scene. The shared resources are cleared last, after the scene that was loaded
        // from them.
        loop.reset();
        scene.reset();
        Engine::Resources::Clear();
    }
    std::unique_ptr<Engine::EventSystem> events;
};

TEST_F(ShippedScene, TheCurtainIsBlackUntilTheSdkIsReadyThenClearsInItsFadeOverTheStartPopup) {
    auto* curtain = scene->Find("Game/Canvas/Curtain/Background");
    ASSERT_NE(curtain, nullptr);
    auto& image = *curtain->GetComponent<Engine::Image>();
    std::vector<std::string> states;
    const int listener =
        Engine::Trace::AddListener([&](const std::string& kind, const Engine::Trace::Fields& fields) {
            // Keeps the names of the states in the order they are entered; other trace kinds are
            // ignored.
            if (kind != "state") return;
            for (const auto& [name, value] : fields)
                if (name == "name") states.push_back(std::get<std::string>(value));
        });

    EXPECT_TRUE(curtain->ActiveInHierarchy()) << "black from the wake-up on";
    EXPECT_EQ(image.color.a, 1.0f);
    // Stops two sixtieths of a second short of the ready delay, the last point at which the
    // curtain must still be fully black and no state entered.
    RunSeconds(Engine::PublisherSdk::DefaultReadyDelay - 2.0 / 60);
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(image.color.a, 1.0f);

    RunSeconds(2.0 / 60);
    ASSERT_TRUE(Engine::PublisherSdk::IsReady());
    EXPECT_EQ(states, (std::vector<std::string>{"LoadState", "IdleState"}));
    EXPECT_TRUE(scene->Find("Game/Canvas/Popups/PopupStart")->ActiveInHierarchy());
    // Together with the two sixtieths before it, this brings the time since just before readiness
    // to 0.35 s, where the curtain must still be partly visible. The next three sixtieths go past
    // the end of the fade, so the two checks bracket its length.
    RunSeconds(0.35 - 2.0 / 60);
    EXPECT_TRUE(curtain->ActiveInHierarchy());
    EXPECT_GT(image.color.a, 0.0f);
    RunSeconds(3.0 / 60);
    EXPECT_FALSE(curtain->ActiveInHierarchy());
    EXPECT_EQ(image.color.a, 0.0f);
    // The fade ending must not move the game out of IdleState.
    EXPECT_EQ(states.size(), 2u);
    Engine::Trace::RemoveListener(listener);
    // The streamed message is evaluated only when the expectation fails, so front() is not reached
    // with an empty log.
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(ShippedScene, PlayShowsTheLevelNumberOnTheHud) {
    // Gives the start popup time to open, since the tap needs its button to be there.
    RunSeconds(1.0);
    ASSERT_TRUE(events->TapPath("Game/Canvas/Popups/PopupStart/Group/Popup/ButtonPlay"));
    RunSeconds(0.1);
    auto* display = scene->Find("Game/Canvas/Hud/LevelDisplay");
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->ActiveInHierarchy());
    EXPECT_EQ(display->GetComponent<Engine::Text>()->text, "Level 1");
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

}  // namespace
