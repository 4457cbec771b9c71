#pragma once

#include <vector>

namespace Gameplay::Outcomes {

class Outcome;

// One way a pressed answer can turn out: its chance, and what it does to the budget and the happiness in
// all (the price paid on the press, then whatever its summaries apply).
struct OutcomeBranch {
    double chance = 1.0;
    int budget = 0;
    int happiness = 0;
};

// What pressing an answer can do, read from the authored data alone, as the game would play it: the price
// charged on the press, the summary of the answer or of the follow-up it draws (a drawn quiet follow-up
// lends its own summary; any other follow-up plays after the answer's own summary), with each follow-up's
// chance exactly as the weighted draw gives it (an integer r from [0, total), the first follow-up whose
// running sum reaches r). A summary applies a budget gain, and a budget loss only when that loss was not
// charged on a press. The chances add up to 1.
std::vector<OutcomeBranch> AnswerBranches(const Outcome& answer);

// The chances of a weighted draw over these weights, as the game's draw gives them.
std::vector<double> DrawChances(const std::vector<int>& weights);

double ExpectedBudget(const std::vector<OutcomeBranch>& branches);
double ExpectedHappiness(const std::vector<OutcomeBranch>& branches);

}  // namespace Gameplay::Outcomes
