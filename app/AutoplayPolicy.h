#pragma once

#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/outcomes/OutcomeExpectation.h"

namespace App {

// How the autoplayer picks an answer of the event popup. Every other popup it taps as before; only the
// choice among answers changes:
// - random: any tappable button, an answer it cannot pay included (the press then only shakes the wallet);
// - thrifty: the lowest price;
// - lavish: the highest price it can pay;
// - grumpy: the lowest expected happiness;
// - best: the highest expected earnings (budget change plus the happiness change the ceiling lets in).
// Apart from random, a policy picks only among answers a press would take: free, affordable, or allowed
// below zero. Ties go to a random one of the tied answers.
enum class AutoplayPolicy { Random, Thrifty, Lavish, Grumpy, Best };

// "random", "thrifty", "lavish", "grumpy" or "best"; nothing for any other text.
std::optional<AutoplayPolicy> ParseAutoplayPolicy(const std::string& text);

// One answer as its button shows it.
struct AnswerOption {
    int price = 0;               // charged on the press; 0 for a free answer
    bool canGoNegative = false;  // an unaffordable press pays anyway
    std::vector<Gameplay::Outcomes::OutcomeBranch> branches;
};

// The state the choice reads: what the wallets hold now, and the happiness ceiling.
struct PlayState {
    int budget = 0;
    int happiness = 0;
    int maxHappiness = 0;
};

// The index of the answer the policy picks (never called for random). Nothing when no answer can be taken.
std::optional<std::size_t> ChooseAnswer(AutoplayPolicy policy, const std::vector<AnswerOption>& answers,
                                        const PlayState& state, std::mt19937_64& random);

}  // namespace App
