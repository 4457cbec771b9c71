#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "support/CaseName.h"
#include "support/GameProcess.h"

namespace {

// A player's progress survives the process dying at any moment: runs of autoplay share one preference
// file and are killed with SIGKILL at random moments (seeded, so a failure repeats). After every kill the
// file loads with nothing logged, and the saved level and earnings never go back. The moments reach a few
// seconds, so in a debug build some runs die while the budget is being written during an event, and
// others after a completion has raised the level and the earnings.
TEST(KilledRun, TheSharedPreferenceFileAlwaysLoadsAndProgressNeverGoesBack) {
    Testing::TempDir dir;
    const std::string prefs = dir.File("prefs.json");
    std::ofstream(prefs) << R"({"ints": {"CurrentLevel": 1, "PlayerEarnings": 40}})";
    std::mt19937 random(20261226);
    std::uniform_int_distribution<int> killAfter(30, 3000);
    int level = 1;
    int earnings = 40;
    int killed = 0;
    for (int run = 0; run < 12; ++run) {
        const std::string seed = std::to_string(run + 1);
        const int milliseconds = killAfter(random);
        auto result = Testing::RunGameKilledAfter(
            {"--headless", "--autoplay", "--seed", seed, "--seconds", "3600", "--prefs", prefs},
            milliseconds);
        killed += result.status == 128 + 9;

        // The next start reads the file as the player's game would, and says nothing about it.
        const std::string trace = dir.File("check-" + seed + ".jsonl");
        auto check = Testing::RunGame({"--headless", "--frames", "1", "--prefs", prefs, "--trace", trace});
        EXPECT_EQ(check.status, 0) << check.errors;
        EXPECT_EQ(check.errors, "") << "after a kill at " << milliseconds << " ms";

        const int savedLevel = Testing::StoredInt(prefs, "CurrentLevel").value_or(1);
        const int savedEarnings = Testing::StoredInt(prefs, "PlayerEarnings").value_or(0);
        EXPECT_GE(savedLevel, level) << "after a kill at " << milliseconds << " ms";
        EXPECT_GE(savedEarnings, earnings) << "after a kill at " << milliseconds << " ms";
        level = savedLevel;
        earnings = savedEarnings;
    }
    EXPECT_GT(killed, 0) << "no run was killed: every run ended before its moment";
}

// A game closed or killed on the completion card, before its count has shown the level's reward, keeps
// the level and the whole reward: both are saved together at the completion. The reference run plays the
// same seed through its card, which also shows that paying the reward out does not count it twice.
struct StopOnTheCard {
    const char* name;
    bool killed;
};
void PrintTo(const StopOnTheCard& c, std::ostream* os) {
    *os << c.name;
}

class StoppedOnTheCard : public ::testing::TestWithParam<StopOnTheCard> {};

TEST_P(StoppedOnTheCard, KeepsTheNextLevelAndTheWholeReward) {
    Testing::TempDir dir;
    const std::string whole = dir.File("whole.json");
    const std::string wholeTrace = dir.File("whole.jsonl");
    auto reference = Testing::RunGame({"--headless", "--autoplay", "--seed", "1", "--levels", "1", "--prefs",
                                       whole, "--trace", wholeTrace});
    ASSERT_EQ(reference.status, 0) << reference.errors;
    const int reward = Testing::StoredInt(whole, "PlayerEarnings").value_or(0);
    ASSERT_GT(reward, 0);
    const auto trace = Testing::ReadTrace(wholeTrace);
    const auto completed = Testing::Lines(trace, "level", "result", "completed");
    const auto paid = Testing::Lines(trace, "wallet", "resource", "PlayerEarnings");
    ASSERT_FALSE(completed.empty());
    ASSERT_FALSE(paid.empty());
    EXPECT_EQ(paid.back().Get("amount"), std::to_string(reward)) << "the card shows what is saved";
    ASSERT_GT(paid.front().t, completed.front().t + 1.0) << "the card takes its time before it pays";

    const std::string prefs = dir.File("prefs.json");
    const std::string runTrace = dir.File("run.jsonl");
    const std::string stopAt = std::to_string(completed.front().t + 0.1);
    std::vector<std::string> args{"--headless", "--autoplay", "--seed", "1",       "--seconds",
                                  stopAt,       "--prefs",    prefs,    "--trace", runTrace};
    if (GetParam().killed) {
        args[5] = "600";
        // The level's number is traced once it is on disk: the process dies right after that write.
        auto run = Testing::RunGameKilledWhenTraced(args, runTrace, R"("key":"CurrentLevel")");
        EXPECT_EQ(run.status, 128 + 9) << run.errors;
    } else {
        auto run = Testing::RunGame(args);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_TRUE(
            Testing::Lines(Testing::ReadTrace(runTrace), "wallet", "resource", "PlayerEarnings").empty())
            << "the run ended before the card paid anything out";
    }
    EXPECT_EQ(Testing::StoredInt(prefs, "CurrentLevel"), 2);
    EXPECT_EQ(Testing::StoredInt(prefs, "PlayerEarnings"), reward);
}

INSTANTIATE_TEST_SUITE_P(Stops, StoppedOnTheCard,
                         ::testing::Values(StopOnTheCard{"Quit", false}, StopOnTheCard{"Killed", true}),
                         Testing::CaseName{});

}  // namespace
