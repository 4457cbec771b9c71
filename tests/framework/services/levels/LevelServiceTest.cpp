/*
 * Checks how a LevelService turns the saved level number into one shown layout, and how LevelSaver
 * keeps that number. The fixture loads the level table and registers it in its own locator; a test
 * then adds layouts, and Build starts the scene and creates the service, so layouts and
 * preferences must be in place before Build. The layouts write to one shared journal, which shows
 * what was called and in which order, while the captured log shows which lookups missed.
 */
#include "framework/services/levels/LevelService.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/prefs/Preferences.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/levels/LevelProvider.h"
#include "framework/services/saving/BaseDataSaver.h"
#include "framework/services/static_data/GameStaticDataService.h"
#include "game/occasions/OccasionData.h"
#include "support/EngineTest.h"
#include "support/TestLevel.h"

namespace {

using namespace Quillon::Services;
using namespace Quillon::Services::Levels;
using Gameplay::Levels::OccasionType;
using Testing::TestLevelComponent;

// A scene of level layouts under one provider, switched off as authored, over the fixture's level table:
// 1 Wedding (4 events), 2 Dancing (3 events), 3 Wedding (7 events).
class LevelServiceTest : public Testing::EngineTest {
  protected:
    // The content root comes first, because Load resolves the asset name beneath it. The table is
    // registered under its interface.
    LevelServiceTest() {
        Engine::Resources::SetContentRoot(std::string(WEDDING_TEST_FIXTURES) + "/levels");
        staticData = Engine::Resources::Load<StaticData::GameStaticDataService>("GameStaticDataService");
        locator.RegisterSingle<StaticData::IGameStaticDataService>(staticData);
    }
    // Resources is reached through static calls, so what one test loaded would otherwise outlast
    // its fixture. Nothing reads staticData after this.
    ~LevelServiceTest() override { Engine::Resources::Clear(); }

    // The object is switched off before the component is added, so the layout starts out hidden
    // and a test can see ShowLevel turn it on. All layouts share the journal, which makes their
    // order comparable.
    TestLevelComponent& AddLayout(const std::string& name, OccasionType type) {
        Engine::GameObject& object = providerObject.CreateChild(name);
        object.SetActive(false);
        return object.AddComponent<TestLevelComponent>(type, journal);
    }

    // With savedLevel 0 or below nothing is written and the preference stays as the test left it.
    // The number must be stored before LevelSaver is constructed, since the saver reads it only
    // then.
    LevelService& Build(int savedLevel = 0) {
        if (savedLevel > 0) Engine::Preferences::SetInt("CurrentLevel", savedLevel);
        scene->Start();
        service = std::make_unique<LevelService>(LevelSaver(saver), provider, locator);
        return *service;
    }

    StaticData::GameStaticDataService* staticData = nullptr;
    ServiceLocator locator;
    Savings::BaseDataSaver saver;
    Engine::GameObject& providerObject = scene->CreateRoot("Levels");
    LevelProvider& provider = providerObject.AddComponent<LevelProvider>();
    std::vector<std::string> journal;
    // Declared last, so it is destroyed before the provider, saver and locator it was built with.
    std::unique_ptr<LevelService> service;
};

// The journal must hold exactly one line per layout, in the order of the AddLayout calls. Building
// alone shows nothing, and with no stored number the level is 1.
TEST_F(LevelServiceTest, EveryLayoutCreatesItsLevelOnceInSceneOrderInactiveOnesIncluded) {
    AddLayout("Wedding", OccasionType::Wedding);
    AddLayout("Dancing", OccasionType::Dancing);
    Build();
    EXPECT_EQ(journal, (std::vector<std::string>{"create Wedding", "create Dancing"}));
    EXPECT_EQ(service->ActiveLevelEntity(), nullptr);
    EXPECT_EQ(service->CurrentLevel(), 1);
}

// The event amount tells apart entries of the same type: levels 1 and 3 are both Wedding, but have
// 4 and 7 events.
struct ShownLevelCase {
    int savedLevel;
    OccasionType shown;
    int eventAmount;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to describe the
// parameter of a failing case.
void PrintTo(const ShownLevelCase& c, std::ostream* os) {
    *os << "saved level " << c.savedLevel;
}

class ShowLevelByNumber : public LevelServiceTest, public ::testing::WithParamInterface<ShownLevelCase> {};

TEST_P(ShowLevelByNumber, ShowsTheFirstLevelOfTheEntrysOccasionTypeAndLeavesTheOtherHidden) {
    const ShownLevelCase c = GetParam();
    TestLevelComponent& wedding = AddLayout("Wedding", OccasionType::Wedding);
    TestLevelComponent& dancing = AddLayout("Dancing", OccasionType::Dancing);
    // A second layout of the same type gives the search a choice; the first one must win, even for
    // level 3, the table's second Wedding entry.
    AddLayout("SecondWedding", OccasionType::Wedding);
    Build(c.savedLevel);

    Gameplay::Occasions::OccasionData data;
    LevelBase* level = service->ShowLevel(data);

    TestLevelComponent& expected = c.shown == OccasionType::Wedding ? wedding : dancing;
    TestLevelComponent& other = c.shown == OccasionType::Wedding ? dancing : wedding;
    ASSERT_EQ(level, expected.level);
    EXPECT_EQ(service->ActiveLevelEntity(), level);
    EXPECT_TRUE(expected.gameObject().ActiveSelf());
    EXPECT_FALSE(other.gameObject().ActiveSelf());
    // ShowLevel fills data from the table entry, so 7 here proves that entry 3 was used although
    // the layout is the same as for level 1.
    EXPECT_EQ(data.EventAmount(), c.eventAmount);
    EXPECT_TRUE(log.Empty());
}

// Level 9 has no entry of its own in the table of three and gets that of level 3: Wedding with 7
// events.
INSTANTIATE_TEST_SUITE_P(LevelTable, ShowLevelByNumber,
                         ::testing::Values(ShownLevelCase{1, OccasionType::Wedding, 4},
                                           ShownLevelCase{2, OccasionType::Dancing, 3},
                                           ShownLevelCase{3, OccasionType::Wedding, 7},
                                           ShownLevelCase{9, OccasionType::Wedding, 7}),
                         [](const auto& test) {
                             // The suffix must be unique and made of letters, digits or
                             // underscores, as in SavedLevel9.
                             return "SavedLevel" + std::to_string(test.param.savedLevel);
                         });

TEST_F(LevelServiceTest, AnOccasionTypeWithoutLevelIsLoggedAndTheLastShownLevelStaysActive) {
    TestLevelComponent& wedding = AddLayout("Wedding", OccasionType::Wedding);
    Build();
    Gameplay::Occasions::OccasionData data;
    ASSERT_EQ(service->ShowLevel(data), wedding.level);

    // Steps from level 1 to 2, whose entry asks for Dancing, a type no layout here has.
    service->LevelControl().Add();
    EXPECT_EQ(service->ShowLevel(data), nullptr);

    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"There is no level with occasionType of Dancing"}));
    EXPECT_EQ(service->ActiveLevelEntity(), wedding.level);
    // The amount goes from 4 to 3, so data is overwritten even when the call returns null.
    EXPECT_EQ(data.EventAmount(), 3) << "the caller still receives the entry's occasion data";
}

TEST_F(LevelServiceTest, WithoutALevelTableNothingIsShownAndTheMissIsLogged) {
    locator.UnregisterSingle<StaticData::IGameStaticDataService>();
    AddLayout("Wedding", OccasionType::Wedding);
    Build();
    // Drops anything logged while building, so the exact comparison below covers ShowLevel alone.
    log.Clear();

    Gameplay::Occasions::OccasionData data;
    EXPECT_EQ(service->ShowLevel(data), nullptr);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"There is no level data for level 1"}));
    EXPECT_EQ(service->ActiveLevelEntity(), nullptr);
}

TEST_F(LevelServiceTest, ResetLevelResetsTheShownLevelBeforeHidingItAndKeepsItActive) {
    TestLevelComponent& wedding = AddLayout("Wedding", OccasionType::Wedding);
    Build();
    service->ResetLevel();
    EXPECT_EQ(journal, (std::vector<std::string>{"create Wedding"}))
        << "no level shown yet: nothing to reset";

    Gameplay::Occasions::OccasionData data;
    service->ShowLevel(data);
    service->ResetLevel();

    // The layout's own last journal line says it was still shown when reset; hiding it first would
    // change that line.
    EXPECT_EQ(journal.back(), "reset while shown");
    EXPECT_FALSE(wedding.gameObject().ActiveSelf());
    // Hiding does not clear the active level: the pointer still names the layout that was shown
    // last.
    EXPECT_EQ(service->ActiveLevelEntity(), wedding.level);
}

// In steps, '+' calls Add and any other character calls Remove.
struct SaverCase {
    const char* name;
    int stored;  // 0: nothing stored
    std::vector<char> steps;
    int expected;
};

TEST_F(LevelServiceTest, TheSavedNumberIsReadOnceAndEveryStepIsStoredAtOnce) {
    const std::vector<SaverCase> cases = {
        {"first run", 0, {}, 1},
        {"stored number", 4, {}, 4},
        {"a completion", 1, {'+'}, 2},
        {"down to zero and no further", 1, {'-', '-'}, 0},
        {"the highest number stays", INT_MAX, {'+'}, INT_MAX},
    };
    for (const SaverCase& c : cases) {
        // Preferences are shared by all cases of the loop, so each one starts from an empty store.
        Engine::Preferences::DeleteAll();
        if (c.stored) Engine::Preferences::SetInt("CurrentLevel", c.stored);
        LevelSaver levelSaver(saver);
        Engine::Preferences::SetInt("CurrentLevel", 77);  // read once: later writes by others are not seen
        // With the key gone, the GetInt below returns -1 unless a step wrote it. For INT_MAX this
        // shows that Add stores the number even when it cannot rise.
        Engine::Preferences::DeleteKey("CurrentLevel");
        for (char step : c.steps) step == '+' ? levelSaver.Add() : levelSaver.Remove();
        EXPECT_EQ(levelSaver.CurrentLevel(), c.expected) << c.name;
        // Without a step nothing writes the deleted key back, so there is no stored value to
        // compare.
        if (!c.steps.empty()) {
            EXPECT_EQ(Engine::Preferences::GetInt("CurrentLevel", -1), c.expected) << c.name;
        }
    }
}

class ASavedLevelBelowOne : public LevelServiceTest, public ::testing::WithParamInterface<int> {};

TEST_P(ASavedLevelBelowOne, LoadsAsLevelOneWithOneLineAndShowsTheTablesFirstEntry) {
    TestLevelComponent& wedding = AddLayout("Wedding", OccasionType::Wedding);
    AddLayout("Dancing", OccasionType::Dancing);
    // Written directly because Build skips numbers below 1.
    Engine::Preferences::SetInt("CurrentLevel", GetParam());
    Build();
    EXPECT_EQ(service->CurrentLevel(), 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("CurrentLevel " + std::to_string(GetParam())), std::string::npos)
        << log.Lines()[0];

    Gameplay::Occasions::OccasionData data;
    EXPECT_EQ(service->ShowLevel(data), wedding.level);
    EXPECT_EQ(data.EventAmount(), 4);
    // The step starts from the corrected 1 and stores 2; counting on from a raw -5 would store -4.
    service->LevelControl().Add();
    EXPECT_EQ(Engine::Preferences::GetInt("CurrentLevel"), 2);
    EXPECT_EQ(log.Lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(SavedLevels, ASavedLevelBelowOne, ::testing::Values(0, -5, INT_MIN),
                         [](const auto& test) {
                             // A minus sign is not allowed in a test name, so the values are
                             // spelled out.
                             return test.param == 0 ? "Zero" : test.param == -5 ? "MinusFive" : "IntMin";
                         });

}  // namespace
