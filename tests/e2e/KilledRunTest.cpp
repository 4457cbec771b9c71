#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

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

}  // namespace
