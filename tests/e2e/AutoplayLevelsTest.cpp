#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace {

// One level of an autoplayed run as its trace tells it: the level number and result of its `level` line
// and the `event` lines before it.
struct PlayedLevel {
    int number = 0;
    std::string result;
    std::vector<int> eventIndices;
    std::vector<int> eventAmounts;
};

std::vector<PlayedLevel> playedLevels(const std::vector<Testing::TraceLine>& trace) {
    std::vector<PlayedLevel> levels;
    PlayedLevel current;
    for (const Testing::TraceLine& line : trace) {
        if (line.kind == "event") {
            current.eventIndices.push_back(std::stoi(line.Get("index")));
            current.eventAmounts.push_back(std::stoi(line.Get("amount")));
        } else if (line.kind == "level") {
            current.number = std::stoi(line.Get("level"));
            current.result = line.Get("result");
            levels.push_back(current);
            current = PlayedLevel{};
        }
    }
    return levels;
}

// Whole levels on the shipped content, as a person plays them: each level ends in a completion or a
// failure, completions move on to the next level and failures replay it, the events of a level are
// numbered 1, 2, ... up to its amount, and nothing goes to the log.
TEST(AutoplayLevels, EveryLevelEndsAndItsEventsRunInOrderOnManySeeds) {
    for (int seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Testing::TempDir dir;
        const Testing::GameRun run =
            Testing::RunGame({"--headless", "--autoplay", "--levels", "2", "--seed", std::to_string(seed),
                              "--trace", dir.File("trace.jsonl"), "--prefs", dir.File("prefs.json")});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.errors, "");
        const auto trace = Testing::ReadTrace(dir.File("trace.jsonl"));
        EXPECT_TRUE(Testing::Lines(trace, "log").empty()) << Testing::Lines(trace, "log").front().json;

        const std::vector<PlayedLevel> levels = playedLevels(trace);
        ASSERT_EQ(levels.size(), 2u);
        int expectedNumber = 1;
        int completed = 0;
        for (const PlayedLevel& level : levels) {
            EXPECT_EQ(level.number, expectedNumber);
            ASSERT_TRUE(level.result == "completed" || level.result == "failed") << level.result;
            ASSERT_FALSE(level.eventIndices.empty());
            const int amount = level.eventAmounts.front();
            for (std::size_t i = 0; i < level.eventIndices.size(); ++i) {
                EXPECT_EQ(level.eventIndices[i], static_cast<int>(i) + 1);
                EXPECT_EQ(level.eventAmounts[i], amount);
            }
            if (level.result == "completed") {
                EXPECT_EQ(static_cast<int>(level.eventIndices.size()), amount);
                ++expectedNumber;
                ++completed;
            }
        }
        EXPECT_EQ(Testing::StoredInt(dir.File("prefs.json"), "CurrentLevel"), 1 + completed);
    }
}

// A headless run says on standard output, one line per level, how each level ended and what the
// earnings were after it.
TEST(AutoplayLevels, AHeadlessRunPrintsOneLinePerLevel) {
    Testing::TempDir dir;
    const std::string command =
        std::string(WEDDING_EXECUTABLE) + " --headless --autoplay --levels 2 --seed 4 --prefs " +
        dir.File("prefs.json") + " --trace " + dir.File("trace.jsonl") + " >" + dir.File("out.txt");
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0);
    std::ifstream in(dir.File("out.txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    const std::regex shape(R"(Level (\d+) (completed|failed), earnings (-?\d+))");
    const std::vector<PlayedLevel> levels = playedLevels(Testing::ReadTrace(dir.File("trace.jsonl")));
    ASSERT_EQ(levels.size(), 2u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[i], match, shape)) << lines[i];
        EXPECT_EQ(std::stoi(match[1]), levels[i].number);
        EXPECT_EQ(match[2], levels[i].result);
    }
}

}  // namespace
