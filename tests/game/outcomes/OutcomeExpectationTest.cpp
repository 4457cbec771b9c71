/*
 * Checks how the result of pressing an answer is forecast: DrawChances turns follow-up weights
 * into odds, and AnswerBranches turns an answer with its follow-ups into branches of chance,
 * budget and happiness. The branch tests author outcomes as JSON through one fixture, follow-ups
 * before the answer that lists them, because ids are looked up in a map that fills as outcomes are
 * added. A second, parameterized group creates outcomes by type name, feeds each a negative
 * number, and compares both the value read and the log line written.
 */
#include "game/outcomes/OutcomeExpectation.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "game/outcomes/Outcome.h"
#include "game/outcomes/behavioral/OutcomeWithoutAnimation.h"
#include "game/outcomes/behavioral/VehicleArrivingOutcome.h"
#include "support/AuthoredFields.h"
#include "support/CaseName.h"

namespace {

using Gameplay::Outcomes::AnswerBranches;
using Gameplay::Outcomes::DrawChances;
using Gameplay::Outcomes::Outcome;
using Gameplay::Outcomes::OutcomeBranch;

// An outcome kind with a scene: a follow-up of this kind plays after the answer's own summary.
class StagedOutcome final : public Outcome {
  protected:
    // Finishes at once, with no scene of its own to wait for. The check matters because calling an
    // empty std::function throws.
    void Implement(std::function<void()> finalAction) override {
        if (finalAction) finalAction();
    }
};

// Outcomes authored as JSON, references by id; each case names the answer to press.
class AnswerBranchesTest : public ::testing::Test {
  protected:
    // Makes an outcome that has no scene. As a follow-up it lends its numbers to the answer's
    // summary instead of playing after it.
    Outcome& Quiet(const std::string& id, const std::string& json) {
        return add(id, std::make_unique<Gameplay::Outcomes::Behavioral::OutcomeWithoutAnimation>(), json);
    }
    // Same path as Quiet, but with a kind that has a scene, so the two helpers differ only in how
    // the outcome behaves as a follow-up.
    Outcome& Staged(const std::string& id, const std::string& json) {
        return add(id, std::make_unique<StagedOutcome>(), json);
    }

  private:
    // Registers, reads and keeps one outcome. Ids have to be unique within a test: a second
    // outcome with the same id replaces the first in the map, although both objects stay alive.
    Outcome& add(const std::string& id, std::unique_ptr<Outcome> outcome, const std::string& json) {
        outcome->SetId(id);
        m_assets[id] = outcome.get();  // before reading, so an outcome may name itself
        Testing::ReadAuthored(*outcome, json, m_assets);
        // Runs after the fields are read, since it works on the loaded values.
        outcome->OnAfterLoad();
        // Taken before the move below empties the pointer. The outcome itself stays at its heap
        // address, so the reference holds even when the vector grows.
        Outcome& made = *outcome;
        m_outcomes.push_back(std::move(outcome));
        return made;
    }
    // Borrowed pointers by id; m_outcomes owns the objects behind them.
    std::map<std::string, Engine::Asset*> m_assets;
    std::vector<std::unique_ptr<Outcome>> m_outcomes;
};

// Compares branches by position, so their order is part of what is expected. A size mismatch
// returns from this helper before the loop could index past the shorter list, but the calling test
// carries on.
void ExpectBranches(const std::vector<OutcomeBranch>& actual, const std::vector<OutcomeBranch>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE("branch " + std::to_string(i));
        // Chances are fractions worked out in floating point, so they get a small tolerance;
        // budget and happiness must match exactly.
        EXPECT_NEAR(actual[i].chance, expected[i].chance, 1e-9);
        EXPECT_EQ(actual[i].budget, expected[i].budget);
        EXPECT_EQ(actual[i].happiness, expected[i].happiness);
    }
}

// A draw takes a whole r from 0 up to the weight total minus one and picks the first item whose
// running total is at least r. With 50, 0, 50 the first takes 0 to 50, which is 51 of 100. The
// second has the same running total of 50 and is never reached, and the third keeps 51 to 99,
// which is 49.
TEST(DrawChances, FollowTheWeightedDrawsFirstItemTakingRZero) {
    struct Case {
        std::vector<int> weights;
        std::vector<double> chances;
    };
    const std::vector<Case> cases = {
        {{60, 40}, {0.61, 0.39}},  // r from 0 to 60 picks the first, 61 to 99 the second
        {{0, 100}, {0.01, 0.99}},  // a weight of 0 still takes r = 0
        {{0, 0}, {1.0, 0.0}},      // all weights 0: the first item
        {{5}, {1.0}},              //
        {{50, 0, 50}, {0.51, 0.0, 0.49}},
    };
    for (const Case& c : cases) {
        const std::vector<double> chances = DrawChances(c.weights);
        // Fatal on purpose: the loop below indexes both lists by the same i.
        ASSERT_EQ(chances.size(), c.chances.size());
        for (std::size_t i = 0; i < chances.size(); ++i) EXPECT_NEAR(chances[i], c.chances[i], 1e-9) << i;
    }
    // With nothing to draw there are no chances at all, not a single chance of 1.
    EXPECT_TRUE(DrawChances({}).empty());
}

TEST_F(AnswerBranchesTest, ThePressPaysThePriceAndOnlyAShownSummaryAppliesTheRest) {
    // The two arrays pair up by position, so EventBudget is -100 and Happiness is 2. The expected
    // triple reads chance, budget, happiness.
    ExpectBranches(AnswerBranches(Quiet("paid", R"({"NeedSummary": true,
        "resources": {"_keys": ["EventBudget", "Happiness"], "_values": [-100, 2]}})")),
                   {{1.0, -100, 2}});
    // Without a summary nothing but the price is applied.
    ExpectBranches(AnswerBranches(Quiet("silent", R"({
        "resources": {"_keys": ["EventBudget", "Happiness"], "_values": [-50, 3]}})")),
                   {{1.0, -50, 0}});
    // A loss not charged on the press is taken by the summary; a gain always is.
    ExpectBranches(AnswerBranches(Quiet("later", R"({"NeedSummary": true, "ShowMoneyOnStart": false,
        "resources": {"_keys": ["EventBudget", "Happiness"], "_values": [-30, 1]}})")),
                   {{1.0, -30, 1}});
    ExpectBranches(AnswerBranches(Quiet("tip", R"({"NeedSummary": true,
        "resources": {"_keys": ["EventBudget"], "_values": [40]}})")),
                   {{1.0, 40, 0}});
}

// The weights 60, 40 and 0 total 100, so r runs from 0 to 99. "good" takes 0 to 60, "bad" takes 61
// to 99, and "costly" would need r = 100.
TEST_F(AnswerBranchesTest, ADrawnQuietFollowUpLendsItsSummaryButNotAPriceOfItsOwn) {
    Quiet("good", R"({"ChanceWeight": 60, "NeedSummary": true,
        "resources": {"_keys": ["Happiness"], "_values": [2]}})");
    // Its loss is one "charged on the press" by default, so its summary does not take it.
    Quiet("bad", R"({"ChanceWeight": 40, "resources": {"_keys": ["EventBudget", "Happiness"],
        "_values": [-80, -1]}})");
    // Never drawn, so the expected list has no branch for it, not even one with chance 0. Its
    // large loss would show up clearly in the budget if it were counted.
    Quiet("costly", R"({"ChanceWeight": 0, "ShowMoneyOnStart": false,
        "resources": {"_keys": ["EventBudget"], "_values": [-200]}})");
    const Outcome& answer = Quiet("gamble", R"({"NeedSummary": true,
        "resources": {"_keys": ["EventBudget", "Happiness"], "_values": [-20, 5]},
        "outcomeProbabilities": ["good", "bad", "costly"]})");
    // The answer's own happiness is the drawn follow-up's to give, its price is still paid.
    ExpectBranches(AnswerBranches(answer), {{0.61, -20, 2}, {0.39, -20, -1}});
    // The mean weights each branch by its chance: 0.61 * 2 + 0.39 * -1 = 0.83.
    EXPECT_NEAR(Gameplay::Outcomes::ExpectedHappiness(AnswerBranches(answer)), 0.61 * 2 - 0.39, 1e-9);
    // Both branches carry the same price of -20, so the mean is -20 whatever the odds are.
    EXPECT_NEAR(Gameplay::Outcomes::ExpectedBudget(AnswerBranches(answer)), -20.0, 1e-9);
}

TEST_F(AnswerBranchesTest, AStagedFollowUpPlaysAfterTheAnswersOwnSummary) {
    // Its loss is left to its own summary, which does play here because the kind is staged; that
    // is how the -10 reaches the branch.
    Staged("encore", R"({"NeedSummary": true, "ShowMoneyOnStart": false,
        "resources": {"_keys": ["EventBudget", "Happiness"], "_values": [-10, 3]}})");
    const Outcome& answer = Quiet("show", R"({"NeedSummary": true,
        "resources": {"_keys": ["Happiness"], "_values": [1]},
        "outcomeProbabilities": ["encore"]})");
    // Happiness adds up over the two summaries, 1 from the answer and 3 from the follow-up. A
    // single follow-up is certain, so there is one branch with chance 1.
    ExpectBranches(AnswerBranches(answer), {{1.0, -10, 4}});
    // An outcome that lists itself is walked a few times over, never forever.
    const Outcome& loop = Staged("loop", R"({"NeedSummary": true,
        "resources": {"_keys": ["Happiness"], "_values": [1]}, "outcomeProbabilities": ["loop"]})");
    // The point is that the call returns with something; the numbers of a self-listing outcome are
    // left open here.
    EXPECT_FALSE(AnswerBranches(loop).empty());
}

// An authored number no draw or wait can use, read as the nearest one that can, with one line naming it;
// the outcome's other numbers are kept.
struct AuthoredNumberCase {
    const char* name;
    const char* kind;  // the outcome's type, as content names it
    const char* json;
    std::vector<std::pair<std::string, float>> numbers;  // a field and the value it reads as
    // The complete text of the one log line expected, compared exactly.
    const char* line;
};
// GoogleTest finds this by argument lookup and prints the case name instead of the struct's raw
// bytes.
void PrintTo(const AuthoredNumberCase& c, std::ostream* os) {
    *os << c.name;
}

// An outcome's authored number, by its field's name.
float numberOf(const Outcome& outcome, const std::string& field) {
    using Gameplay::Outcomes::Behavioral::OutcomeWithoutAnimation;
    using Gameplay::Outcomes::Behavioral::VehicleArrivingOutcome;
    // Converted to float so that weights and delays fit the same expected column.
    if (field == "ChanceWeight") return static_cast<float>(outcome.ChanceWeight());
    if (field == "reactionDelay") return outcome.ReactionDelay();
    // This field belongs to one kind, so the outcome has to be cast before it can be asked.
    if (const auto* quiet = dynamic_cast<const OutcomeWithoutAnimation*>(&outcome); quiet && field == "delay")
        return quiet->Delay();
    // The NewlywedsArrivingOutcome row comes through here too, which works only while that kind
    // derives from VehicleArrivingOutcome.
    if (const auto* vehicle = dynamic_cast<const VehicleArrivingOutcome*>(&outcome);
        vehicle && field == "completionTime")
        return vehicle->CompletionTime();
    // The failure has to be recorded here, because the 0 returned next equals what many rows
    // expect and a misspelled field would otherwise pass.
    ADD_FAILURE() << outcome.Id() << " has no number " << field;
    return 0.0f;
}

class OutcomeAuthoredNumbers : public ::testing::TestWithParam<AuthoredNumberCase> {};

TEST_P(OutcomeAuthoredNumbers, AreReadAsASafeValueWithOneLineNamingTheField) {
    const AuthoredNumberCase& c = GetParam();
    // Set up before the outcome is created and read, so that lines from any of those steps are
    // captured.
    Engine::LogCapture log;
    std::unique_ptr<Engine::Asset> asset = Engine::TypeRegistry<Engine::Asset>::Create(c.kind);
    // A null asset casts to null as well, so the assertion below covers both a kind that was not
    // created and one that is no outcome.
    auto* outcome = dynamic_cast<Outcome*>(asset.get());
    ASSERT_NE(outcome, nullptr) << c.kind;
    outcome->SetId("Cake.Falls");
    std::map<std::string, Engine::Asset*> assets;
    Testing::ReadAuthored(*outcome, c.json, assets);
    outcome->OnAfterLoad();
    for (const auto& [field, value] : c.numbers) EXPECT_EQ(numberOf(*outcome, field), value) << field;
    // Comparing the whole list also fails on an extra line, for instance when a field is reported
    // twice or a good number is complained about.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{c.line});
}

// The rows except the last put a valid number beside the negative one, to show that correcting one
// field leaves the other alone. In the first, a weight of -40 reads as 0 while the delay stays 2.
INSTANTIATE_TEST_SUITE_P(
    Faults, OutcomeAuthoredNumbers,
    ::testing::Values(AuthoredNumberCase{"ANegativeWeight",
                                         "OutcomeWithoutAnimation",
                                         R"({"ChanceWeight": -40, "delay": 2})",
                                         {{"ChanceWeight", 0.0f}, {"delay", 2.0f}},
                                         "Cake.Falls: Cake.Falls.ChanceWeight: is -40: read as 0"},
                      AuthoredNumberCase{"ANegativeDelay",
                                         "OutcomeWithoutAnimation",
                                         R"({"ChanceWeight": 40, "delay": -1.5})",
                                         {{"ChanceWeight", 40.0f}, {"delay", 0.0f}},
                                         "Cake.Falls: Cake.Falls.delay: is -1.5: read as 0"},
                      AuthoredNumberCase{"ANegativeReactionDelay",
                                         "GuestSpawningOutcome",
                                         R"({"ChanceWeight": 40, "reactionDelay": -0.25})",
                                         {{"ChanceWeight", 40.0f}, {"reactionDelay", 0.0f}},
                                         "Cake.Falls: Cake.Falls.reactionDelay: is -0.25: read as 0"},
                      AuthoredNumberCase{"ANegativeReactionDelayOfAQuietOutcome",
                                         "OutcomeWithoutAnimation",
                                         R"({"reactionDelay": -3, "delay": 2})",
                                         {{"reactionDelay", 0.0f}, {"delay", 2.0f}},
                                         "Cake.Falls: Cake.Falls.reactionDelay: is -3: read as 0"},
                      AuthoredNumberCase{"ANegativeCompletionTimeOfAVehicle",
                                         "VehicleArrivingOutcome",
                                         R"({"reactionDelay": 0.5, "completionTime": -2})",
                                         {{"reactionDelay", 0.5f}, {"completionTime", 0.0f}},
                                         "Cake.Falls: Cake.Falls.completionTime: is -2: read as 0"},
                      AuthoredNumberCase{"ANegativeCompletionTimeOfTheNewlyweds",
                                         "NewlywedsArrivingOutcome",
                                         R"({"completionTime": -1e30})",
                                         {{"completionTime", 0.0f}},
                                         "Cake.Falls: Cake.Falls.completionTime: is -1e+30: read as 0"}),
    Testing::CaseName{});

}  // namespace
