#include "game/levels/Level.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/infrastructure/EntryPoint.h"
#include "framework/infrastructure/Game.h"
#include "framework/infrastructure/states/IGameStateMachine.h"
#include "framework/infrastructure/states/ResetState.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/collectables/ICollectableService.h"
#include "framework/services/collectables/ICollectableWallet.h"
#include "framework/services/levels/ILevelService.h"
#include "framework/services/levels/LevelBase.h"
#include "game/characters/NameProvider.h"
#include "game/occasions/OccasionData.h"
#include "support/EngineTest.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using Journal = std::vector<std::string>;
using Quillon::Services::Collectables::eResource;

const std::string kPopups = "Game/Canvas/Popups/";
const std::string kAnswer = kPopups + "EventPopup/Group/Popup/Answer";

// The shipped game with events of the test's own: the shipped content is copied, its events are replaced
// by the test's pool and its level table by one level. The trace's event, popup, level and wallet lines
// (budget and happiness) go into the journal with their game second; the test taps like a player.
class LevelLoopTest : public Testing::EngineTest {
  protected:
    ~LevelLoopTest() override {
        if (HasFailure())
            for (const std::string& line : journal) std::printf("  | %s\n", line.c_str());
        if (HasFailure())
            for (const std::string& line : log.Lines()) std::printf("  log %s\n", line.c_str());
        if (m_started) scene->Stop();
        Engine::Trace::RemoveListener(m_listener);
        Engine::Resources::Clear();
    }

    // `events` is the JSON list of the pool's assets (events and outcomes); `listed` the pool's events in
    // order and `debug` its debug list.
    void Start(const std::string& poolAssets, const std::string& listed, const std::string& levelData,
               const std::string& debug = "") {
        Testing::CopyShippedContent(m_dir.Path());
        const fs::path assets = fs::path(m_dir.Path()) / "Assets";
        fs::remove_all(assets / "Events");
        fs::create_directories(assets / "Events");
        std::ofstream(assets / "Events" / "Fixture.json")
            << R"({"assets": [{"type": "EventPool", "id": "EventPool", "eventTypeChance": "EventTypeProbability",
                 "debugEvents": [)"
            << debug << R"(], "nodeToEventConverter": {"events": [)" << (listed.empty() ? debug : listed)
            << R"(]}},
                {"type": "EventTypeProbability", "id": "EventTypeProbability", "eventChances": [
                  {"Type": "Normal", "Stage": "None", "ChanceWeight": 100, "MaxRepeatingAmount": 9}]},
                )"
            << poolAssets << "]}";
        std::ofstream(assets / "Levels" / "LevelDataConfig.json")
            << R"({"assets": [{"type": "LevelDataConfig", "id": "LevelDataConfig", "levelData": ["Level.Fixture"]},
                 {"type": "LevelData", "id": "Level.Fixture", "OccasionType": "Wedding", "OccasionData": )"
            << levelData << "}]}";

        m_listener = Engine::Trace::AddListener(
            [this](const std::string& kind, const Engine::Trace::Fields& fields) { record(kind, fields); });
        Engine::Resources::SetContentRoot(m_dir.Path());
        ASSERT_TRUE(Engine::SceneLoader::LoadMain(*scene));
        eventSystem = std::make_unique<Engine::EventSystem>(*scene);
        loop->SetInputPhase([this] { eventSystem->ProcessInput(); });
        scene->Start();
        m_started = true;
        PlayFromTheStartPopup();
    }

    // The start popup's play button, then the welcome popup's: the level's first event follows.
    void PlayFromTheStartPopup() {
        RunSeconds(1.0);
        ASSERT_TRUE(Tap(kPopups + "PopupStart/Group/Popup/ButtonPlay"));
        RunSeconds(1.5);
        ASSERT_TRUE(Tap(kPopups + "WelcomePopup/Group/Popup/TapButton"));
    }

    bool Tap(const std::string& path) {
        journal.push_back(at("tap " + path.substr(path.rfind('/') + 1)));
        return eventSystem->TapPath(path);
    }
    // Taps answer `index` of the event popup.
    bool Press(int index) { return Tap(kAnswer + std::to_string(index)); }
    bool CloseSummary() { return Tap(kPopups + "OutcomeSummaryPopup/Group/Popup/TapButton"); }
    bool CloseCaution() { return Tap(kPopups + "CautionPopup/Group/Popup/TapButton"); }

    Engine::GameObject* Object(const std::string& path) const { return scene->Find(path); }
    std::string TextAt(const std::string& path) const {
        Engine::GameObject* object = Object(path);
        auto* text = object ? object->GetComponent<Engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    bool Shown(const std::string& path) const {
        Engine::GameObject* object = Object(path);
        return object && object->ActiveInHierarchy();
    }
    int Budget() const {
        auto* entry = scene->FindObjectOfType<Quillon::Infrastructure::EntryPoint>();
        auto* collectables =
            entry->Locator()->GetSingle<Quillon::Services::Collectables::ICollectableService>();
        return collectables->GetWallet(eResource::EventBudget)->Amount();
    }
    // The journal lines that start with `prefix` after their time stamp.
    Journal Only(const std::string& prefix) const {
        Journal out;
        for (const std::string& line : journal)
            if (line.compare(line.find(' ') + 1, prefix.size(), prefix) == 0) out.push_back(line);
        return out;
    }

    static Journal Untimed(const Journal& lines) {
        Journal out;
        for (const std::string& line : lines) out.push_back(line.substr(line.find(' ') + 1));
        return out;
    }

    Journal journal;
    std::unique_ptr<Engine::EventSystem> eventSystem;

  private:
    static std::string at(const std::string& what) {
        char stamp[16];
        std::snprintf(stamp, sizeof stamp, "%.2f ", Engine::Time::time());
        return stamp + what;
    }
    static std::string text(const Engine::Trace::Value& value) {
        if (const auto* s = std::get_if<std::string>(&value)) return *s;
        if (const auto* i = std::get_if<long long>(&value)) return std::to_string(*i);
        return "?";
    }
    void record(const std::string& kind, const Engine::Trace::Fields& fields) {
        std::string line = kind;
        if (kind == "wallet" && text(fields[0].second) == "PlayerEarnings") return;
        if (kind != "event" && kind != "popup" && kind != "level" && kind != "wallet" && kind != "log")
            return;
        for (const auto& [name, value] : fields) line += " " + text(value);
        journal.push_back(at(line));
    }

    Testing::TempDir m_dir;
    int m_listener = -1;
    bool m_started = false;
};

// One outcome of the test pool: `answer` its button text, `price` a budget loss charged on the press
// (0: free), `extra` more authored fields.
std::string OutcomeJson(const std::string& id, int price, const std::string& extra = "") {
    std::string json = R"({"type": "OutcomeWithoutAnimation", "id": ")" + id +
                       R"(", "delay": 0.5, "reactionDelay": 1.0,
        "Answer": {"englishText": ")" +
                       id + R"("})";
    if (price > 0)
        json += R"(, "resources": {"_keys": ["EventBudget"], "_values": [)" + std::to_string(-price) + "]}";
    if (!extra.empty()) json += ", " + extra;
    return json + "}";
}
// An event of the preparation stage unless `stats` says otherwise.
std::string EventJson(
    const std::string& id, const std::string& outcomes, const std::string& extra = "",
    const std::string& stats = R"({"Type": "Normal", "Stage": "Preperation", "ChanceWeight": 100})") {
    std::string json = R"({"type": "Event", "id": ")" + id + R"(", "Title": {"englishText": ")" + id +
                       R"("}, "Text": {"englishText": "text of )" + id + R"("}, "Stats": )" + stats +
                       R"(, "outcomes": [)" + outcomes + "]";
    if (!extra.empty()) json += ", " + extra;
    return json + "}";
}
std::string LevelJson(int amount, int happiness, int budget, const std::string& placements = "") {
    return R"({"EventAmount": )" + std::to_string(amount) + R"(, "coreEventsPlacement": [)" + placements +
           R"(], "HappinessConfiguration": {"InitialHappinessLevel": )" + std::to_string(happiness) +
           R"(, "MaxHappinessLevel": 10}, "InitialBudget": )" + std::to_string(budget) + "}";
}

// A chosen answer: the click bounce (0.35 s), the popup's fade-out, the outcome's own delay (0.5 s) and
// reaction delay (1 s), then 1.75 s until the next event; the free answer pays nothing and the priced
// one pays on the press.
TEST_F(LevelLoopTest, AChosenAnswerRunsAfterTheFadeAndTheNextEventFollowsItsCompletionAfterAPause) {
    Start(OutcomeJson("Free", 0) + "," + OutcomeJson("Paid", 30) + "," +
              EventJson("E1", R"("Free", "Paid")") + "," + EventJson("E2", R"("Free")"),
          "", LevelJson(2, 5, 100), R"("E1", "E2")");
    RunSeconds(2.0);
    ASSERT_EQ(Only("event").size(), 1u);
    EXPECT_EQ(TextAt(kAnswer + "1/Display/Money/EarningDisplay"), "30");
    EXPECT_FALSE(Shown(kAnswer + "0/Display/Money"));
    EXPECT_FALSE(Shown(kAnswer + "2"));
    journal.clear();
    ASSERT_TRUE(Press(1));
    EXPECT_FALSE(Press(1)) << "during the click bounce the popup takes no press";
    RunSeconds(6.0);
    EXPECT_EQ(Only("wallet EventBudget"), (Journal{"4.85 wallet EventBudget 70"}));
    const Journal popupsAndEvents = [&] {
        Journal out = Only("popup");
        for (const std::string& line : Only("event")) out.push_back(line);
        return out;
    }();
    // The bounce ends at 4.85 s, the fade-out takes the configured time; the outcome's 0.5 s scene and 1 s
    // reaction delay follow, and 1.75 s after its completion the next event is served.
    ASSERT_EQ(popupsAndEvents.size(), 3u);
    EXPECT_EQ(popupsAndEvents[0].substr(5), "popup EventPopup close");
    const double closedAt = std::stod(popupsAndEvents[0]);
    const double servedAt = std::stod(popupsAndEvents[2]);
    EXPECT_NEAR(closedAt, 4.85, 0.02);
    EXPECT_EQ(popupsAndEvents[2].substr(5), "event 2 2 E2");
    EXPECT_GT(servedAt - closedAt, 0.5 + 1.0 + 1.75);
    EXPECT_LT(servedAt - closedAt, 0.5 + 1.0 + 1.75 + 0.6);
}

// An answer the budget cannot pay while another can: the budget shakes, the hint flies, nothing is paid
// and the popup stays open for another choice.
TEST_F(LevelLoopTest, AnUnaffordablePriceShowsTheHintAndLeavesThePopupOpen) {
    Start(OutcomeJson("Free", 0) + "," + OutcomeJson("Dear", 60) + "," + EventJson("E1", R"("Free", "Dear")"),
          "", LevelJson(1, 5, 50), R"("E1")");
    RunSeconds(2.0);
    ASSERT_TRUE(Press(1));
    RunSeconds(0.5);
    EXPECT_TRUE(Shown(kAnswer + "1/Display/Money/Hint/HintText"));
    EXPECT_EQ(Budget(), 50);
    RunSeconds(2.0);
    EXPECT_FALSE(Shown(kAnswer + "1/Display/Money/Hint/HintText"));
    EXPECT_TRUE(Shown(kPopups + "EventPopup"));
    EXPECT_TRUE(Only("popup EventPopup close").empty());
    ASSERT_TRUE(Press(0));
    RunSeconds(2.0);
    EXPECT_EQ(Only("popup EventPopup close").size(), 1u);
    EXPECT_EQ(Budget(), 50);
}

// Nothing affordable: the press pays anyway and takes the budget below zero, which marks it; no caution
// comes before the next event. A further drop on the next press fails the level at once and the pressed
// answer never runs (its summary never opens).
TEST_F(LevelLoopTest, GoingBelowZeroMarksTheBudgetAndAFurtherDropFailsWithoutRunningTheAnswer) {
    Start(OutcomeJson("Sixty", 60) + "," + OutcomeJson("Eighty", 80) + "," +
              OutcomeJson("Three", 3, R"("NeedSummary": true, "Summary": {"englishText": "never"})") + "," +
              EventJson("E1", R"("Sixty", "Eighty")") + "," + EventJson("E2", R"("Three")"),
          "", LevelJson(3, 5, 50), R"("E1", "E2")");
    RunSeconds(2.0);
    ASSERT_TRUE(Press(0));
    RunSeconds(6.0);
    EXPECT_EQ(Budget(), -10);
    EXPECT_TRUE(Only("popup CautionPopup").empty());
    ASSERT_EQ(Only("event").size(), 2u);
    ASSERT_TRUE(Press(0));
    RunSeconds(3.0);
    EXPECT_EQ(Budget(), -13);
    EXPECT_EQ(Only("level").size(), 1u);
    EXPECT_NE(Only("level").front().find("failed"), std::string::npos);
    EXPECT_TRUE(Only("popup OutcomeSummaryPopup").empty());
}

// Only the answers of the event shown count for going below zero: a hidden button keeps the cheap price of
// an earlier event and plays no part, and it stays at scale 0.
TEST_F(LevelLoopTest, AHiddenButtonsStalePriceDoesNotBlockGoingBelowZero) {
    Start(OutcomeJson("Free", 0) + "," + OutcomeJson("Cheap", 10) + "," + OutcomeJson("Sixty", 60) + "," +
              OutcomeJson("Eighty", 80) + "," + EventJson("E1", R"("Sixty", "Eighty", "Cheap", "Free")") +
              "," + EventJson("E2", R"("Sixty", "Eighty")"),
          "", LevelJson(2, 5, 50), R"("E1", "E2")");
    RunSeconds(2.0);
    ASSERT_TRUE(Press(3));
    RunSeconds(5.5);
    ASSERT_EQ(Only("event").size(), 2u);
    EXPECT_FALSE(Shown(kAnswer + "2"));
    EXPECT_EQ(Object(kAnswer + "2")->transform().LocalScale().x, 0.0f);
    ASSERT_TRUE(Press(0));
    RunSeconds(1.0);
    EXPECT_EQ(Budget(), -10);
    EXPECT_TRUE(Only("level").empty());
}

// A budget at 0 before an event: the caution popup opens first, and the event follows its closing.
TEST_F(LevelLoopTest, ABudgetAtZeroOpensTheCautionBeforeTheEvent) {
    Start(OutcomeJson("All", 20) + "," + EventJson("E1", R"("All")") + "," + EventJson("E2", R"("All")"), "",
          LevelJson(2, 5, 20), R"("E1", "E2")");
    RunSeconds(2.0);
    ASSERT_TRUE(Press(0));
    RunSeconds(5.0);
    EXPECT_EQ(Budget(), 0);
    EXPECT_EQ(Only("popup CautionPopup open").size(), 1u);
    EXPECT_EQ(Only("event").size(), 1u);
    ASSERT_TRUE(CloseCaution());
    RunSeconds(1.0);
    EXPECT_EQ(Only("event").size(), 2u);
}

// Happiness of exactly 0 after the last event fails the level at once, without the completion effect
// (the meter at 0 is cautioned about before the event, and nothing raises it).
TEST_F(LevelLoopTest, HappinessOfZeroAfterTheLastEventFails) {
    Start(OutcomeJson("Fine", 0) + "," + EventJson("E1", R"("Fine")"), "", LevelJson(1, 0, 100), R"("E1")");
    RunSeconds(2.0);
    EXPECT_EQ(Only("popup CautionPopup open").size(), 1u);
    ASSERT_TRUE(CloseCaution());
    RunSeconds(2.0);
    ASSERT_TRUE(Press(0));
    RunSeconds(4.0);
    ASSERT_EQ(Only("level").size(), 1u);
    EXPECT_NE(Only("level").front().find("failed"), std::string::npos);
    EXPECT_FALSE(Shown("Game/Levels/WeddingLevel/CompletionVFX"));
}

// The last event's answer completes the occasion: the completion effect plays and 3 s later the level
// completes.
TEST_F(LevelLoopTest, TheLastCompletionPlaysTheEffectAndCompletesThreeSecondsLater) {
    Start(OutcomeJson("Fine", 0) + "," + EventJson("E1", R"("Fine")"), "", LevelJson(1, 5, 100), R"("E1")");
    RunSeconds(2.0);
    ASSERT_TRUE(Press(0));
    RunSeconds(5.0);
    EXPECT_TRUE(Shown("Game/Levels/WeddingLevel/CompletionVFX"));
    EXPECT_TRUE(Only("level").empty());
    RunSeconds(3.0);
    ASSERT_EQ(Only("level").size(), 1u);
    EXPECT_NE(Only("level").front().find("completed"), std::string::npos);
}

// A pre-event runs before its event's popup; an event with a pre-event and no answers plays it and goes
// straight on to the next event without opening the popup.
TEST_F(LevelLoopTest, APreEventRunsFirstAndAnEventWithoutAnswersNeedsNoPopup) {
    Start(OutcomeJson("Fine", 0) + "," +
              R"({"type": "OutcomeWithoutAnimation", "id": "Pre", "delay": 1.0, "reactionDelay": 0.5},)" +
              EventJson("Announce", "", R"("preEvent": "Pre")") + "," +
              EventJson("Ask", R"("Fine")", R"("preEvent": "Pre")"),
          "", LevelJson(2, 5, 100), R"("Announce", "Ask")");
    RunSeconds(5.5);
    EXPECT_EQ(Only("event").size(), 2u);
    EXPECT_TRUE(Only("popup EventPopup").empty()) << "the answerless event opens no popup";
    RunSeconds(1.5);
    EXPECT_EQ(Only("popup EventPopup open").size(), 1u);
}

// A reset during the pause before the next event: the pending step is dropped with it, so nothing more
// happens at all. Not another event, and not what an emptied occasion would do next either: no popup
// opens, the completion effect stays off and the level neither completes nor fails.
TEST_F(LevelLoopTest, AResetDuringThePauseServesNothingMore) {
    Start(OutcomeJson("Fine", 0) + "," + EventJson("E1", R"("Fine")") + "," + EventJson("E2", R"("Fine")"),
          "", LevelJson(2, 5, 100), R"("E1", "E2")");
    RunSeconds(2.0);
    ASSERT_TRUE(Press(0));
    RunSeconds(3.0);  // the answer has completed; the 1.75 s pause runs
    const std::size_t popupsBefore = Only("popup").size();
    auto* entry = scene->FindObjectOfType<Quillon::Infrastructure::EntryPoint>();
    auto* levels = entry->Locator()->GetSingle<Quillon::Services::Levels::ILevelService>();
    levels->ResetLevel();
    RunSeconds(5.0);
    EXPECT_EQ(Only("event").size(), 1u);
    EXPECT_EQ(Only("popup").size(), popupsBefore);
    EXPECT_TRUE(Only("level").empty());
    EXPECT_FALSE(Shown("Game/Levels/WeddingLevel/CompletionVFX"));
}

// A reset while coins of a gain are still in the air (the developer's reset shortcut, the game's own
// road: curtain, level reset, the start popup again) cuts their flight off for good: the next level starts
// from its initial budget, and its own first gain, a new flight on the same sender, pays only itself.
TEST_F(LevelLoopTest, CoinsCutOffByAResetDoNotPayIntoTheNextLevel) {
    Start(OutcomeJson("Gift", 0,
                      R"("NeedSummary": true, "Summary": {"englishText": "s"},
                         "resources": {"_keys": ["EventBudget"], "_values": [40]})") +
              "," + EventJson("E1", R"("Gift")"),
          "", LevelJson(1, 5, 100), R"("E1")");
    RunSeconds(2.0);
    ASSERT_TRUE(Press(0));
    RunSeconds(3.0);
    ASSERT_TRUE(CloseSummary());
    RunSeconds(0.1);
    ASSERT_LT(Budget(), 140) << "the coins must still be in the air when the reset comes";
    auto* entry = scene->FindObjectOfType<Quillon::Infrastructure::EntryPoint>();
    entry->GetGame()->StateMachine().Enter<Quillon::Infrastructure::States::ResetState>();
    ASSERT_NO_FATAL_FAILURE(PlayFromTheStartPopup());
    RunSeconds(2.0);
    EXPECT_EQ(Budget(), 100);
    ASSERT_TRUE(Press(0));
    RunSeconds(3.0);
    ASSERT_TRUE(CloseSummary());
    RunSeconds(4.0);
    EXPECT_EQ(Budget(), 140);
}

// A level that starts at a budget of 0 cautions before its first event, and so does the same level played
// again after a reset: the reset forgets that the budget was already cautioned about.
TEST_F(LevelLoopTest, ALevelReplayedAfterAResetCautionsAgainAboutABudgetAtZero) {
    Start(OutcomeJson("Fine", 0) + "," + EventJson("E1", R"("Fine")"), "", LevelJson(1, 5, 0), R"("E1")");
    RunSeconds(2.0);
    ASSERT_EQ(Only("popup CautionPopup open").size(), 1u);
    auto* entry = scene->FindObjectOfType<Quillon::Infrastructure::EntryPoint>();
    entry->GetGame()->StateMachine().Enter<Quillon::Infrastructure::States::ResetState>();
    ASSERT_NO_FATAL_FAILURE(PlayFromTheStartPopup());
    RunSeconds(2.0);
    EXPECT_EQ(Only("popup CautionPopup open").size(), 2u);
    EXPECT_TRUE(Shown(kPopups + "CautionPopup"));
    EXPECT_TRUE(Only("event").empty());
}

// Loading a level draws the characters' names its texts use, one per slot from the shipped lists.
TEST_F(LevelLoopTest, ALoadedLevelHasDrawnTheCharactersNames) {
    Start(OutcomeJson("Fine", 0) + "," + EventJson("E1", R"("Fine")"), "", LevelJson(1, 5, 100), R"("E1")");
    using Gameplay::Characters::CharacterName;
    using Gameplay::Characters::NameProvider;
    EXPECT_NE(NameProvider::GetName(CharacterName::Granny), "");
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

// Loading the level again while it plays (no reset between) subscribes it once still: a completed answer
// is heard once, so one next event follows it, not two.
TEST_F(LevelLoopTest, ALevelLoadedTwiceHearsEachCompletionOnce) {
    Start(OutcomeJson("Fine", 0) + "," + EventJson("E1", R"("Fine")") + "," + EventJson("E2", R"("Fine")") +
              "," + EventJson("E3", R"("Fine")"),
          "", LevelJson(3, 5, 100), R"("E1", "E2", "E3")");
    RunSeconds(2.0);
    ASSERT_EQ(Only("event").size(), 1u);
    auto* entry = scene->FindObjectOfType<Quillon::Infrastructure::EntryPoint>();
    auto* levels = entry->Locator()->GetSingle<Quillon::Services::Levels::ILevelService>();
    Gameplay::Occasions::OccasionData data;
    Quillon::Services::Levels::LevelBase* level = levels->ShowLevel(data);
    ASSERT_NE(level, nullptr);
    level->OnLoad(nullptr, data);
    ASSERT_TRUE(Press(0));
    RunSeconds(6.0);
    EXPECT_EQ(Only("event").size(), 2u);
}

// A budget marked below zero that drops further away from a press (a loss the summary takes) fails the
// level before the next event: the next event is never served.
TEST_F(LevelLoopTest, AMarkedBudgetThatDropsFurtherFailsBeforeTheNextEvent) {
    Start(OutcomeJson("Sixty", 60) + "," +
              OutcomeJson("Later", 0,
                          R"("ShowMoneyOnStart": false, "NeedSummary": true, "Summary": {"englishText": "s"},
                             "resources": {"_keys": ["EventBudget"], "_values": [-3]})") +
              "," + EventJson("E1", R"("Sixty")") + "," + EventJson("E2", R"("Later")") + "," +
              EventJson("E3", R"("Later")"),
          "", LevelJson(3, 5, 50), R"("E1", "E2", "E3")");
    RunSeconds(2.0);
    ASSERT_TRUE(Press(0));
    RunSeconds(6.0);
    ASSERT_EQ(Budget(), -10);
    ASSERT_EQ(Only("event").size(), 2u);
    ASSERT_TRUE(Press(0));
    RunSeconds(2.0);
    ASSERT_TRUE(CloseSummary());
    RunSeconds(6.0);
    EXPECT_EQ(Budget(), -13);
    EXPECT_EQ(Only("event").size(), 2u);
    ASSERT_EQ(Only("level").size(), 1u);
    EXPECT_NE(Only("level").front().find("failed"), std::string::npos);
}

// Core events take their placements, a ready timed event goes before a core one, and the events an
// answer unlocks wait their count.
TEST_F(LevelLoopTest, CorePlacementsAndTimedUnlocksDecideTheOrder) {
    Start(
        OutcomeJson("Fine", 0) + "," + OutcomeJson("Unlock", 0, R"("possibleEvents": ["Timed"])") + "," +
            EventJson("Normal", R"("Unlock")") + "," +
            EventJson("Core", R"("Fine")", "", R"({"Type": "Core", "Stage": "None", "ChanceWeight": 100})") +
            "," + EventJson("Timed", R"("Fine")", R"("TriggerAfterTimer": 0, "IncludeInPool": false)"),
        R"("Normal", "Core")", LevelJson(3, 5, 100, "1, 2"));
    for (int i = 0; i < 3; ++i) {
        RunSeconds(2.0);
        ASSERT_TRUE(Press(0));
        RunSeconds(3.5);
    }
    EXPECT_EQ(Untimed(Only("event")), (Journal{"event 1 3 Normal", "event 2 3 Timed", "event 3 3 Core"}));
}

}  // namespace
