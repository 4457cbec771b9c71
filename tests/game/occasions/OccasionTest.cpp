/*
 * Plays occasions against a small pool and compares the titles handed out, request by request. The
 * tests describe events as short lines such as "r1 prep", define them, list some of them in the
 * pool, call Setup and then ask for one event after another; an empty title means that nothing was
 * served. The table of cases covers the order among debug, core, timed and stage events. The
 * single tests cover chance, the counter display, repeated setup and tracing.
 */
#include "game/occasions/Occasion.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/events/Event.h"
#include "game/events/EventPool.h"
#include "game/occasions/CommonOccasionData.h"
#include "game/user_interface/EventCounterComponent.h"
#include "game/user_interface/EventCounterDisplay.h"
#include "game/user_interface/HappinessComponent.h"
#include "game/user_interface/HappinessRatioVisualConfig.h"
#include "game/user_interface/HappinessWallet.h"
#include "support/AuthoredFields.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"
#include "support/OccasionFixture.h"
#include "support/UnsavedWalletData.h"

namespace {

using Gameplay::Events::Event;
using Gameplay::Events::EventPool;
using Gameplay::Occasions::Occasion;
using Gameplay::Occasions::OccasionData;

using Testing::OccasionFixture;

// Numbers start at 1: a prefix "r", a count of 2 and the kind "prep" give "r1 prep" and "r2 prep".
std::vector<std::string> Many(const std::string& prefix, int count, const std::string& kind) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back(prefix + std::to_string(i) + " " + kind);
    return lines;
}

// The first list is taken by value, so the caller's own list stays as it was.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The count must not be negative, since the cast would turn it into a huge size.
std::vector<std::string> Repeat(const std::string& value, int count) {
    return std::vector<std::string>(static_cast<std::size_t>(count), value);
}

// The rows fill these fields by position, so a field added in the middle shifts the meaning of
// every value after it.
struct PrecedenceCase {
    const char* name;
    std::vector<std::string> events;    // listed in the pool, in this order
    std::vector<std::string> unlisted;  // defined only: debug entries and unlocked events
    std::vector<std::string> debug;
    int amount;
    // Positions counted from 0 at which a core event is due, whereas the keys of unlocks count
    // from 1.
    std::vector<int> placements;
    // After the event of this number (from 1) is served, its outcome unlocks these events.
    std::map<int, std::vector<std::string>> unlocks;
    // One entry per request: the title served, "*" for any event drawn from a stage pool (titles that
    // start with 'r'), "" for no event.
    std::vector<std::string> expected;
    // The complete log of the case; an empty list demands that nothing was logged.
    std::vector<std::string> log;
};

// gtest finds this function through the namespace of its argument, so it has to stay beside the
// struct; a failure then shows the case name and not the raw bytes.
void PrintTo(const PrecedenceCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already is a gtest test class, so only the parameter interface is added;
// TestWithParam would bring in a second test base.
class HandOutPrecedence : public OccasionFixture, public ::testing::WithParamInterface<PrecedenceCase> {};

TEST_P(HandOutPrecedence, ServesTheEventsInOrder) {
    const PrecedenceCase& c = GetParam();
    std::vector<std::string> listed;
    // Listed lines come first in the joined list, so the size check below stops exactly where the
    // unlisted ones begin. Both sorts are defined, but only the listed ids go to the pool: "r1
    // prep" is listed as "r1".
    for (const std::string& line : Join(c.events, c.unlisted)) {
        Define(line);
        if (listed.size() < c.events.size()) listed.push_back(line.substr(0, line.find(' ')));
    }
    MakePool(listed, c.debug);
    occasion->Setup(Data(c.amount, c.placements), nullptr, counter.get());

    std::vector<std::string> served;
    for (std::size_t k = 1; k <= c.expected.size(); ++k) {
        std::string next = Next();
        // Chance decides which stage event comes, so a title starting with 'r' is folded into "*"
        // where the case allows it. A core event, a timed event or an empty title stays as it is
        // and fails such an entry.
        if (c.expected[k - 1] == "*" && !next.empty() && next[0] == 'r') next = "*";
        served.push_back(next);
        // The unlock follows the serving of event k, so it can change request k + 1 at the
        // earliest.
        if (auto it = c.unlocks.find(static_cast<int>(k)); it != c.unlocks.end()) {
            std::vector<Event*> unlocked;
            for (const std::string& id : it->second) unlocked.push_back(Id(id));
            occasion->AddPossibleEvents(unlocked);
        }
    }
    EXPECT_EQ(served, c.expected);
    EXPECT_EQ(log.Lines(), c.log);
}

// Timers count the events served after the unlock: unlocked after event 2, a timer of 0 makes T
// the third event, while a timer of 2 lets events 3 and 4 pass and makes it the fifth. The
// preparation stage covers events 1 to 17 and celebration 18 to 44. The case with amount 46 lists
// 28 celebration events and uses 27 of them, so one is still there when event 45 comes back empty;
// the number ends the play, not a dry pool.
INSTANTIATE_TEST_SUITE_P(
    Occasion, HandOutPrecedence,
    ::testing::Values(
        PrecedenceCase{"CoreAtItsPlacementThenStageDrawsUpToTheAmount",
                       {"C core", "r1 prep", "r2 prep", "r3 prep"},
                       {},
                       {},
                       3,
                       {0},
                       {},
                       {"C", "*", "*", ""},
                       {}},
        PrecedenceCase{"NothingLeftEndsTheOccasionBeforeItsAmount",
                       {"C core", "r1 prep"},
                       {},
                       {},
                       5,
                       {0},
                       {},
                       {"C", "*", ""},
                       {}},
        PrecedenceCase{"TheDebugListIsServedInTurnWhateverElseIsThere",
                       {"C core", "r1 prep"},
                       {"X prep", "Y core"},
                       {"X", "Y"},
                       5,
                       {0},
                       {},
                       {"X", "Y", "X", "Y", "X", ""},
                       {}},
        PrecedenceCase{"ADebugEntryNamingNoEventIsLeftOut",
                       {"C core", "r1 prep"},
                       {"X prep"},
                       {"X", "null"},
                       3,
                       {0},
                       {},
                       {"X", "X", "X", ""},
                       {}},
        PrecedenceCase{"ADebugListAloneServesNothing", {}, {"X prep"}, {"X"}, 3, {0}, {}, {""}, {}},
        PrecedenceCase{"AnEventUnlockedWithTimerZeroComesNext",
                       Many("r", 5, "prep"),
                       {"T none t0"},
                       {},
                       5,
                       {},
                       {{2, {"T"}}},
                       {"*", "*", "T", "*", "*"},
                       {}},
        PrecedenceCase{"AnEventUnlockedWithTimerTwoWaitsTwoEventsMore",
                       Many("r", 5, "prep"),
                       {"T none t2"},
                       {},
                       6,
                       {},
                       {{2, {"T"}}},
                       {"*", "*", "*", "*", "T", "*"},
                       {}},
        PrecedenceCase{"AReadyTimedEventTakesACorePlacementAndTheCoreEventWaitsBehindTheReadyOnes",
                       Join({"C core"}, Many("r", 4, "prep")),
                       {"T1 none t0", "T2 none t0"},
                       {},
                       5,
                       {1},
                       {{1, {"T1", "T2"}}},
                       {"*", "T1", "T2", "C", "*"},
                       {}},
        PrecedenceCase{"ACorePlacementWithNoCoreEventLeftFallsThroughToTimedAndRandomEvents",
                       Join({"C core"}, Many("r", 3, "prep")),
                       {"T none t0"},
                       {},
                       4,
                       {0, 1, 2},
                       {{1, {"T"}}},
                       {"C", "T", "*", "*"},
                       {}},
        PrecedenceCase{
            "AnEventOfNoStageIsNeverDrawn", {"n none", "r1 prep"}, {}, {}, 3, {}, {}, {"*", ""}, {}},
        PrecedenceCase{"TheSeventeenthEventDrawsFromPreparationAndTheEighteenthFromCelebration",
                       Join(Many("r", 18, "prep"), {"rc cele"}),
                       {},
                       {},
                       18,
                       {},
                       {},
                       Join(Repeat("*", 17), {"rc"}),
                       {}},
        PrecedenceCase{"AnEmptyStageIsNotSkipped",
                       {"r1 prep", "rc cele"},
                       {},
                       {},
                       3,
                       {},
                       {},
                       {"*", ""},
                       {"Something wrong with chances!"}},
        PrecedenceCase{"NoStageServesANumberAbove44",
                       Join(Many("r", 17, "prep"), Many("rc", 28, "cele")),
                       {},
                       {},
                       46,
                       {},
                       {},
                       Join(Repeat("*", 44), {""}),
                       {"There is no event for event index of 45"}},
        PrecedenceCase{"AnEventUnlockedTwiceIntoItsPoolIsServedTwice",
                       {"C core"},
                       {"R prep"},
                       {},
                       3,
                       {0},
                       {{1, {"R", "R"}}},
                       {"C", "R", "R"},
                       {}}),
    Testing::CaseName{});

// The order of A and B is left to chance, so one run proves little. Within each seed both must
// come exactly once, which shows that a drawn event leaves the stage; over forty seeds both orders
// must turn up.
TEST_F(OccasionFixture, StageDrawsAreWeightedAndTakeTheDrawnEventOut) {
    for (const char* line : {"C core", "A prep", "B prep", "Z prep w0", "Y cele"}) Define(line);
    MakePool({"C", "A", "B"});
    std::set<std::string> orders;
    for (int seed = 1; seed <= 40; ++seed) {
        Engine::Random::Seed(static_cast<std::uint64_t>(seed));
        // Each round needs its own Setup, because the draws of the round before have used the
        // events up.
        occasion->Setup(Data(4, {0}), nullptr, counter.get());
        const std::string first = Next(), second = Next(), third = Next();
        EXPECT_EQ(first, "C");
        EXPECT_EQ(std::set<std::string>({second, third}), std::set<std::string>({"A", "B"}));
        EXPECT_EQ(Next(), "");
        orders.insert(second + third);
    }
    EXPECT_EQ(orders, std::set<std::string>({"AB", "BA"}));
}

TEST_F(OccasionFixture, TheCounterShowsEachEventAsItIsHandedOut) {
    for (const char* line : {"C core", "r1 prep", "r2 prep"}) Define(line);
    MakePool({"C", "r1", "r2"});
    occasion->Setup(Data(3, {0}), nullptr, counter.get());
    // The title already counts the coming event, so it reads 1/3 before anything is handed out and
    // still reads 1/3 after the first Next.
    EXPECT_EQ(title->text, "Actions 1/3");
    EXPECT_FALSE(counterRow->gameObject().ActiveSelf());

    occasion->OnStart(nullptr);
    EXPECT_TRUE(counterRow->gameObject().ActiveSelf());
    EXPECT_TRUE(meterComponent->gameObject().ActiveSelf());

    std::vector<std::string> titles;
    for (int k = 0; k < 3; ++k) {
        Next();
        titles.push_back(title->text);
        EXPECT_EQ(counterRow->cells[static_cast<std::size_t>(k)]->color, glm::vec4(1.0f));
        // The index is the number of events handed out so far, and therefore one ahead of k.
        EXPECT_EQ(occasion->CurrentEventIndex(), k + 1);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Actions 1/3", "Actions 2/3", "Actions 3/3"}));

    occasion->Reset();
    EXPECT_FALSE(counterRow->gameObject().ActiveSelf());
    EXPECT_FALSE(meterComponent->gameObject().ActiveSelf());
    EXPECT_FALSE(counterRow->cells[0]->gameObject().ActiveSelf());
    EXPECT_EQ(occasion->CurrentEventIndex(), 0);
}

TEST_F(OccasionFixture, EverySetupStartsAPlayAfreshFromThePool) {
    for (const char* line : {"C core", "D core", "r1 prep", "T none t0"}) Define(line);
    MakePool({"C", "D", "r1"});
    Engine::Sprite icon;
    Gameplay::Occasions::CommonOccasionData common;
    Testing::ReadAuthored(common, R"({"HappinessIcon": "icon"})", {{"icon", &icon}});

    occasion->Setup(Data(3, {0, 1}, 7), &common, counter.get());
    EXPECT_EQ(occasion->CurrentHappiness(), 7);
    // A happiness of 7 gives 0.2 + 0.8 * 0.7 = 0.76, so the ratio starts from a floor of 0.2 and
    // not from zero.
    EXPECT_FLOAT_EQ(occasion->HappinessRatio(), 0.2f + 0.8f * 0.7f);
    EXPECT_EQ(customerIcon->sprite, &icon);
    EXPECT_EQ(Next(), "C");
    // Leaves traces in the running play: a timed event that would come next, and a lowered
    // happiness. Neither may show after the following Setup.
    occasion->AddPossibleEvents({Id("T")});
    happiness->Add(-10, false);

    occasion->Setup(Data(3, {0, 1}, 4), &common, counter.get());
    // A second Setup in a row, with no event served and no Reset in between, has to give the same
    // fresh play.
    occasion->Setup(Data(3, {0, 1}, 4), &common, counter.get());
    EXPECT_EQ(occasion->CurrentHappiness(), 4);
    EXPECT_EQ(title->text, "Actions 1/3");
    // The elements of a braced list are evaluated from left to right, so the four requests run in
    // the order they are written.
    EXPECT_EQ((std::vector<std::string>{Next(), Next(), Next(), Next()}),
              (std::vector<std::string>{"C", "D", "r1", ""}));

    occasion->Reset();
    EXPECT_EQ(Next(), "");
}

TEST_F(OccasionFixture, EveryEventHandedOutIsTracedWithItsNumberTheAmountAndItsTitle) {
    for (const char* line : {"C core", "r1 prep"}) Define(line);
    MakePool({"C", "r1"});
    std::vector<std::string> lines;
    // The listener receives every kind of trace, hence the filter on "event". Each value is a
    // variant, and the stream prints whichever type it holds; each field ends with a space, which
    // is why the expected lines do too.
    const int listener =
        Engine::Trace::AddListener([&lines](const std::string& kind, const Engine::Trace::Fields& fields) {
            if (kind != "event") return;
            std::string line;
            for (const auto& field : fields)
                std::visit(
                    [&](const auto& v) {
                        std::ostringstream out;
                        out << field.first << '=' << v << ' ';
                        line += out.str();
                    },
                    field.second);
            lines.push_back(line);
        });
    occasion->Setup(Data(3, {0}), nullptr, counter.get());
    Next();
    Next();
    // This third request finds no event and must leave no trace, so three calls give two lines.
    Next();
    // The listener holds a reference to the local list and must be gone before that list is
    // destroyed.
    Engine::Trace::RemoveListener(listener);
    EXPECT_EQ(lines, (std::vector<std::string>{"index=1 amount=3 title=C ", "index=2 amount=3 title=r1 "}));
}

}  // namespace
