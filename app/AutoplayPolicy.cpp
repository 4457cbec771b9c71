/*
 * Turns a policy's name into a policy, and a list of answers into the index of the one to press.
 * ChooseAnswer drops the answers a press would not take, scores the rest so that higher is better,
 * and keeps the indices that share the top score. Nothing is stored between calls: the caller
 * passes in the play state and the generator that breaks ties.
 */
#include "app/AutoplayPolicy.h"

#include <algorithm>
#include <cmath>

namespace App {

namespace {

bool canTake(const AnswerOption& answer, int budget) {
    return answer.price == 0 || answer.price <= budget || answer.canGoNegative;
}

// Expected earnings gained: the budget change, and the happiness change as the meter takes it (up to the
// ceiling; a gain leaves at least 1). A branch that leaves happiness at 0 or below risks the whole level,
// so it counts as losing what the level would pay.
double expectedEarnings(const AnswerOption& answer, const PlayState& state) {
    double sum = 0.0;
    for (const auto& branch : answer.branches) {
        int happiness = state.happiness + branch.happiness;
        // A ceiling of 0 means none is known, so happiness is then not capped.
        if (state.maxHappiness > 0) happiness = std::min(happiness, state.maxHappiness);
        if (branch.happiness > 0 && happiness <= 0) happiness = 1;
        double gain = branch.budget + (happiness - state.happiness);
        // With budget 100 and happiness 5, a branch of +20 budget and -5 happiness ends at 0: its
        // gain of 15 loses 120 + 5 and becomes -110.
        if (happiness <= 0) gain -= std::max(state.budget + branch.budget, 0) + state.happiness;
        sum += branch.chance * gain;
    }
    return sum;
}

double score(AutoplayPolicy policy, const AnswerOption& answer, const PlayState& state) {
    switch (policy) {
        case AutoplayPolicy::Thrifty:
            return -answer.price;
        case AutoplayPolicy::Lavish:
            return answer.price;
        case AutoplayPolicy::Grumpy:
            return -Gameplay::Outcomes::ExpectedHappiness(answer.branches);
        case AutoplayPolicy::Best:
            return expectedEarnings(answer, state);
        case AutoplayPolicy::Random:
            break;
    }
    return 0.0;
}

}  // namespace

std::optional<AutoplayPolicy> ParseAutoplayPolicy(const std::string& text) {
    if (text == "random") return AutoplayPolicy::Random;
    if (text == "thrifty") return AutoplayPolicy::Thrifty;
    if (text == "lavish") return AutoplayPolicy::Lavish;
    if (text == "grumpy") return AutoplayPolicy::Grumpy;
    if (text == "best") return AutoplayPolicy::Best;
    return std::nullopt;
}

std::optional<std::size_t> ChooseAnswer(AutoplayPolicy policy, const std::vector<AnswerOption>& answers,
                                        const PlayState& state, std::mt19937_64& random) {
    std::vector<std::size_t> tied;
    double top = 0.0;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (!canTake(answers[i], state.budget)) continue;
        const double s = score(policy, answers[i], state);
        // The first answer that can be taken must enter whatever its score, since scores can lie
        // below the initial 0. Thrifty with prices 30, 10, 10 scores -30, -10, -10: tied goes from
        // {0} to {1} to {1, 2}.
        if (tied.empty() || s > top + 1e-9) {
            tied.assign(1, i);
            top = s;
        } else if (std::abs(s - top) <= 1e-9) {
            tied.push_back(i);
        }
    }
    if (tied.empty()) return std::nullopt;
    if (tied.size() == 1) return tied.front();
    return tied[std::uniform_int_distribution<std::size_t>(0, tied.size() - 1)(random)];
}

}  // namespace App
