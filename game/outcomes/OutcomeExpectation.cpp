#include "game/outcomes/OutcomeExpectation.h"

#include <algorithm>

#include "framework/services/collectables/eResource.h"
#include "game/outcomes/Outcome.h"
#include "game/outcomes/behavioral/OutcomeWithoutAnimation.h"

namespace Gameplay::Outcomes {

namespace {

using Quillon::Services::Collectables::eResource;

// Follow-ups that lead back to themselves end here rather than loop.
constexpr int kMaxDepth = 8;

int resource(const Outcome& outcome, eResource type) {
    int amount = 0;
    outcome.Resources().TryGetValue(type, amount);
    return amount;
}

// What a summary made from `target` applies when its popup is tapped.
OutcomeBranch summaryOf(const Outcome& target) {
    const int budget = resource(target, eResource::EventBudget);
    OutcomeBranch branch;
    branch.happiness = resource(target, eResource::Happiness);
    if (budget > 0 || (budget < 0 && !target.ShowMoneyOnStart())) branch.budget = budget;
    return branch;
}

// The branches of executing `outcome` (its press, if any, already paid).
void execute(const Outcome& outcome, OutcomeBranch so_far, int depth, std::vector<OutcomeBranch>& into) {
    const auto& followUps = outcome.OutcomeProbabilities();
    if (followUps.empty() || depth >= kMaxDepth) {
        if (outcome.NeedSummary()) {
            const OutcomeBranch summary = summaryOf(outcome);
            so_far.budget += summary.budget;
            so_far.happiness += summary.happiness;
        }
        into.push_back(so_far);
        return;
    }
    std::vector<int> weights;
    weights.reserve(followUps.size());
    for (const Outcome* f : followUps) weights.push_back(f ? f->ChanceWeight() : 0);
    const std::vector<double> chances = DrawChances(weights);
    for (std::size_t i = 0; i < followUps.size(); ++i) {
        const Outcome* followUp = followUps[i];
        if (!followUp || chances[i] <= 0.0) continue;
        OutcomeBranch branch = so_far;
        branch.chance *= chances[i];
        if (dynamic_cast<const Behavioral::OutcomeWithoutAnimation*>(followUp)) {
            const OutcomeBranch summary = summaryOf(*followUp);
            branch.budget += summary.budget;
            branch.happiness += summary.happiness;
            into.push_back(branch);
            continue;
        }
        if (outcome.NeedSummary()) {
            const OutcomeBranch summary = summaryOf(outcome);
            branch.budget += summary.budget;
            branch.happiness += summary.happiness;
        }
        execute(*followUp, branch, depth + 1, into);
    }
}

}  // namespace

std::vector<double> DrawChances(const std::vector<int>& weights) {
    long long total = 0;
    for (int w : weights) total += std::max(w, 0);
    std::vector<double> chances(weights.size(), 0.0);
    if (weights.empty()) return chances;
    // With a total of 0 the draw yields r = 0, which the first item takes.
    if (total == 0) {
        chances[0] = 1.0;
        return chances;
    }
    // Item i takes every r from just above the running sum before it up to the running sum through it
    // (the first item from 0), within [0, total).
    long long sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const long long first = i == 0 ? 0 : sum + 1;
        sum += std::max(weights[i], 0);
        const long long last = std::min(sum, total - 1);
        if (last >= first) chances[i] = static_cast<double>(last - first + 1) / static_cast<double>(total);
    }
    return chances;
}

std::vector<OutcomeBranch> AnswerBranches(const Outcome& answer) {
    OutcomeBranch pressed;
    const int budget = resource(answer, eResource::EventBudget);
    if (answer.ShowMoneyOnStart() && budget < 0) pressed.budget = budget;
    std::vector<OutcomeBranch> branches;
    execute(answer, pressed, 0, branches);
    return branches;
}

double ExpectedBudget(const std::vector<OutcomeBranch>& branches) {
    double sum = 0.0;
    for (const OutcomeBranch& b : branches) sum += b.chance * b.budget;
    return sum;
}

double ExpectedHappiness(const std::vector<OutcomeBranch>& branches) {
    double sum = 0.0;
    for (const OutcomeBranch& b : branches) sum += b.chance * b.happiness;
    return sum;
}

}  // namespace Gameplay::Outcomes
