#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <future>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"

namespace {

// One level of an autoplayed run as its trace tells it: the level number and result of its `level` line
// and the `event` lines before it.
struct PlayedLevel {
    int number = 0;
    std::string result;
    std::vector<int> eventIndices;
    std::vector<int> eventAmounts;
    int budgetAtEnd = 0;
    int happinessAtEnd = 0;
    int earningsAtEnd = 0;
    int earningsAfter = 0;  // once the level's card or popup has been answered and the next level loads
};

std::vector<PlayedLevel> playedLevels(const std::vector<Testing::TraceLine>& trace) {
    std::vector<PlayedLevel> levels;
    PlayedLevel current;
    int budget = 0, happiness = 0, earnings = 0;
    bool settling = false;
    for (const Testing::TraceLine& line : trace) {
        if (line.kind == "wallet") {
            const int amount = std::stoi(line.Get("amount"));
            if (line.Get("resource") == "EventBudget") budget = amount;
            if (line.Get("resource") == "Happiness") happiness = amount;
            if (line.Get("resource") == "PlayerEarnings") earnings = amount;
        } else if (line.kind == "state" && line.Get("name") == "LoadState" && settling) {
            levels.back().earningsAfter = earnings;
            settling = false;
        } else if (line.kind == "event") {
            current.eventIndices.push_back(std::stoi(line.Get("index")));
            current.eventAmounts.push_back(std::stoi(line.Get("amount")));
        } else if (line.kind == "level") {
            current.number = std::stoi(line.Get("level"));
            current.result = line.Get("result");
            current.budgetAtEnd = budget;
            current.happinessAtEnd = happiness;
            current.earningsAtEnd = earnings;
            current.earningsAfter = earnings;
            levels.push_back(current);
            settling = true;
            current = PlayedLevel{};
        }
    }
    return levels;
}

// Whole levels on the shipped content, as a person plays them: each level ends in a completion or a
// failure, completions move on to the next level and failures replay it, the events of a level are
// numbered 1, 2, ... up to its amount, a completion adds what is left of the budget and the happiness
// (each above zero) to the earnings, and nothing goes to the log.
TEST(AutoplayLevels, EveryLevelEndsAndItsEventsRunInOrderOnManySeeds) {
    // The runs go side by side; each seed has its own folder.
    constexpr int kSeeds = 5;
    std::vector<std::unique_ptr<Testing::TempDir>> dirs;
    std::vector<std::future<Testing::GameRun>> runs;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        dirs.push_back(std::make_unique<Testing::TempDir>());
        const Testing::TempDir& dir = *dirs.back();
        runs.push_back(std::async(std::launch::async, [&dir, seed] {
            return Testing::RunGame({"--headless", "--autoplay", "--levels", "2", "--seed",
                                     std::to_string(seed), "--trace", dir.File("trace.jsonl"), "--prefs",
                                     dir.File("prefs.json")});
        }));
    }
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Testing::TempDir& dir = *dirs[static_cast<std::size_t>(seed - 1)];
        const Testing::GameRun run = runs[static_cast<std::size_t>(seed - 1)].get();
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
                EXPECT_EQ(level.earningsAfter - level.earningsAtEnd,
                          std::max(level.budgetAtEnd, 0) + std::max(level.happinessAtEnd, 0));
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

// The shipped content with every level started on an empty budget and barely happy guests, so that random
// answers soon run a wallet out: the caution comes, a further drop fails the wedding, and a failed level
// is played again.
void writeLowBudgetContent(const std::string& folder) {
    Testing::CopyShippedContent(folder);
    const std::string table = folder + "/Assets/Levels/LevelDataConfig.json";
    nlohmann::json levels;
    std::ifstream(table) >> levels;
    for (nlohmann::json& asset : levels.at("assets")) {
        if (asset.value("type", "") != "LevelData") continue;
        asset["OccasionData"]["InitialBudget"] = 0;
        asset["OccasionData"]["HappinessConfiguration"]["InitialHappinessLevel"] = 1;
    }
    std::ofstream(table) << levels.dump(2);
}

// Every run is warned, a failure follows on some seed, and a failed level is played again from its first
// event with nothing carried on: the level number stays and so does the stored level.
TEST(AutoplayLevels, OnALowBudgetTheCautionComesAFailureFollowsAndTheFailedLevelIsPlayedAgain) {
    constexpr int kSeeds = 4;
    Testing::TempDir content;
    writeLowBudgetContent(content.Path());
    std::vector<std::unique_ptr<Testing::TempDir>> dirs;
    std::vector<std::future<Testing::GameRun>> runs;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        dirs.push_back(std::make_unique<Testing::TempDir>());
        const Testing::TempDir& dir = *dirs.back();
        runs.push_back(std::async(std::launch::async, [&dir, &content, seed] {
            return Testing::RunGame({"--headless", "--autoplay", "--levels", "2", "--seed",
                                     std::to_string(seed), "--content", content.Path(), "--trace",
                                     dir.File("trace.jsonl"), "--prefs", dir.File("prefs.json")});
        }));
    }
    int failures = 0;
    int replays = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Testing::TempDir& dir = *dirs[static_cast<std::size_t>(seed - 1)];
        const Testing::GameRun run = runs[static_cast<std::size_t>(seed - 1)].get();
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.errors, "");
        const auto trace = Testing::ReadTrace(dir.File("trace.jsonl"));
        EXPECT_TRUE(Testing::Lines(trace, "log").empty()) << Testing::Lines(trace, "log").front().json;
        EXPECT_FALSE(Testing::Lines(trace, "popup", "name", "CautionPopup").empty()) << "no caution";

        const std::vector<PlayedLevel> levels = playedLevels(trace);
        ASSERT_EQ(levels.size(), 2u);
        int expectedNumber = 1;
        for (const PlayedLevel& level : levels) {
            EXPECT_EQ(level.number, expectedNumber);
            ASSERT_FALSE(level.eventIndices.empty());
            EXPECT_EQ(level.eventIndices.front(), 1);
            if (level.result == "failed") {
                ++failures;
                if (&level != &levels.back()) ++replays;
            } else {
                ++expectedNumber;
            }
        }
        // Never completed, the first level is not even written: it is the default.
        EXPECT_EQ(Testing::StoredInt(dir.File("prefs.json"), "CurrentLevel").value_or(1), expectedNumber);
    }
    EXPECT_GT(failures, 0) << "no run failed a wedding";
    EXPECT_GT(replays, 0) << "no failed wedding was played again";
}

}  // namespace
