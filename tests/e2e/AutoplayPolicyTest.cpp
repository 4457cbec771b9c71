/*
 * Checks App::ChooseAnswer and App::ParseAutoplayPolicy by direct calls, then two of the policies
 * through whole runs of the game. The direct tests pass answers, a play state and a seeded
 * generator, and compare the index that comes back. The run test names a policy on the command
 * line, reads the last budget from the trace and compares thrifty with lavish seed by seed.
 */
#include "app/AutoplayPolicy.h"

#include <gtest/gtest.h>

#include <future>
#include <random>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace {

using App::AnswerOption;
using App::AutoplayPolicy;
using App::ChooseAnswer;
using App::PlayState;

// The price goes in twice, as itself and negated in the single outcome, so Answer(100, 1) costs
// 100 and brings 1 happiness.
AnswerOption Answer(int price, int happiness, bool canGoNegative = false) {
    return {price, canGoNegative, {{1.0, -price, happiness}}};
}

// Each policy's pick among the same answers, with what rules it out.
TEST(AutoplayPolicy, EachPolicyPicksItsAnswerAmongThoseAPressWouldTake) {
    struct Case {
        const char* name;
        AutoplayPolicy policy;
        std::vector<AnswerOption> answers;
        PlayState state;
        // Index into answers, or nullopt when none can be taken.
        std::optional<std::size_t> chosen;
    };
    const PlayState rich{500, 5, 10};
    const std::vector<AnswerOption> menu = {Answer(100, 1), Answer(0, -2), Answer(300, 4), Answer(50, 0)};
    // The state reads budget, happiness, happiness ceiling. With a budget of 200 the answer for
    // 300 is out, so lavish falls back to the one for 100, index 0. At happiness 95 of 100 an
    // answer worth 30 can add only 5, which the free one adds as well, so best keeps its 10.
    const std::vector<Case> cases = {
        {"thrifty takes the free answer", AutoplayPolicy::Thrifty, menu, rich, 1},
        {"lavish takes the dearest", AutoplayPolicy::Lavish, menu, rich, 2},
        {"lavish takes the dearest it can pay", AutoplayPolicy::Lavish, menu, {200, 5, 10}, 0},
        {"lavish goes below zero when every answer may",
         AutoplayPolicy::Lavish,
         {Answer(60, 1, true), Answer(80, 2, true)},
         {50, 5, 10},
         1},
        {"grumpy takes the worst happiness", AutoplayPolicy::Grumpy, menu, rich, 1},
        {"grumpy cannot take what it cannot pay",
         AutoplayPolicy::Grumpy,
         {Answer(300, -5), Answer(0, 1)},
         {100, 5, 10},
         1},
        {"best weighs happiness against the price",
         AutoplayPolicy::Best,
         {Answer(10, 30), Answer(0, 5)},
         {500, 50, 100},
         0},
        {"best stops paying at the ceiling",
         AutoplayPolicy::Best,
         {Answer(10, 30), Answer(0, 5)},
         {500, 95, 100},
         1},
        {"best avoids emptying the meter",
         AutoplayPolicy::Best,
         {Answer(0, -3), Answer(5, 0)},
         {500, 2, 10},
         1},
        {"nothing to take", AutoplayPolicy::Thrifty, {Answer(300, 1)}, {100, 5, 10}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::mt19937_64 random(1);
        EXPECT_EQ(ChooseAnswer(c.policy, c.answers, c.state, random), c.chosen) << c.name;
    }
}

TEST(AutoplayPolicy, TiesGoToEitherTiedAnswer) {
    const std::vector<AnswerOption> answers = {Answer(0, 1), Answer(100, 3), Answer(0, 2)};
    // One generator serves all 200 picks; a new one with the same seed each time would repeat a
    // single pick.
    std::mt19937_64 random(7);
    std::vector<int> picked(3, 0);
    for (int i = 0; i < 200; ++i)
        ++picked[*ChooseAnswer(AutoplayPolicy::Thrifty, answers, {500, 5, 10}, random)];
    EXPECT_EQ(picked[1], 0);
    EXPECT_GT(picked[0], 0);
    EXPECT_GT(picked[2], 0);
}

TEST(AutoplayPolicy, NamesReadAsPoliciesAndNothingElseDoes) {
    EXPECT_EQ(App::ParseAutoplayPolicy("random"), AutoplayPolicy::Random);
    EXPECT_EQ(App::ParseAutoplayPolicy("thrifty"), AutoplayPolicy::Thrifty);
    EXPECT_EQ(App::ParseAutoplayPolicy("lavish"), AutoplayPolicy::Lavish);
    EXPECT_EQ(App::ParseAutoplayPolicy("grumpy"), AutoplayPolicy::Grumpy);
    EXPECT_EQ(App::ParseAutoplayPolicy("best"), AutoplayPolicy::Best);
    EXPECT_EQ(App::ParseAutoplayPolicy("Best"), std::nullopt);
    EXPECT_EQ(App::ParseAutoplayPolicy(""), std::nullopt);
}

// What is left of the budget when the run's one level ends.
int BudgetAtEnd(const std::string& policy, int seed, const Testing::TempDir& dir) {
    // The runs share one folder at the same time, so policy and seed together keep their files
    // apart.
    const std::string name = policy + std::to_string(seed);
    const Testing::GameRun run = Testing::RunGame(
        {"--headless", "--autoplay", policy, "--level", "2", "--levels", "1", "--seed", std::to_string(seed),
         "--prefs", dir.File(name + ".json"), "--trace", dir.File(name + ".jsonl")});
    EXPECT_EQ(run.status, 0) << run.errors;
    const auto trace = Testing::ReadTrace(dir.File(name + ".jsonl"));
    const auto started = Testing::Lines(trace, "sdk", "call", "levelStarted");
    EXPECT_EQ(started.size(), 1u);
    // A failed EXPECT does not leave the function, so front() needs its own guard against an empty
    // list.
    if (!started.empty()) {
        EXPECT_EQ(started.front().Get("level"), "2");
    }
    const auto budget = Testing::Lines(trace, "wallet", "resource", "EventBudget");
    return budget.empty() ? 0 : std::stoi(budget.back().Get("amount"));
}

// The policy reaches the game: on the shipped wedding, the same seeds leave a thrifty player with more of
// the budget than a lavish one at the end of the second level, and --level starts the run at that level.
TEST(AutoplayPolicy, AThriftyPlayerKeepsMoreOfTheBudgetThanALavishOne) {
    // Declared before the futures so that it outlives them: futures from std::async wait in their
    // destructors, and no run loses its folder.
    Testing::TempDir dir;
    std::vector<std::future<int>> thrifty, lavish;
    for (int seed = 1; seed <= 2; ++seed) {
        thrifty.push_back(
            std::async(std::launch::async, [seed, &dir] { return BudgetAtEnd("thrifty", seed, dir); }));
        lavish.push_back(
            std::async(std::launch::async, [seed, &dir] { return BudgetAtEnd("lavish", seed, dir); }));
    }
    for (std::size_t i = 0; i < thrifty.size(); ++i) {
        SCOPED_TRACE("seed " + std::to_string(i + 1));
        EXPECT_GT(thrifty[i].get(), lavish[i].get());
    }
}

}  // namespace
