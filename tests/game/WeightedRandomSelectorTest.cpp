/*
 * Checks the weighted draw against a separate statement of its rule. Reseeding the global random
 * generator with the same seed before each call makes the selector and the reference rule work
 * from the same draw, so their picks can be compared exactly over many seeds. The remaining tests
 * cover weights whose sum exceeds an int and the empty list.
 */
#include "game/WeightedRandomSelector.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "support/WeightedDrawRule.h"

namespace {

using Gameplay::WeightedRandomSelector;

struct Item : Gameplay::IWeightedChanceProvider {
    explicit Item(int w) : weight(w) {}
    int ChanceWeight() const override { return weight; }
    int weight;
};

TEST(WeightedRandomSelector, TheFirstItemWhoseRunningSumReachesTheDrawWins) {
    // Each case gives the weights and the indexes that can be drawn at all. For {3, 0, 2} the
    // running sums are 3, 3 and 5: draws 0 to 3 stop at index 0, draw 4 goes on to index 2, and
    // index 1 never wins.
    const struct {
        std::vector<int> weights;
        std::set<std::size_t> drawable;
    } cases[] = {
        {{0, 5}, {0, 1}},        // r = 0 draws the weight-0 item in front
        {{0, 0, 0}, {0}},        // no weight at all: always the first
        {{3, 0, 2}, {0, 2}},     // a weight-0 item behind others is never drawn
        {{4, 4}, {0, 1}},        //
        {{1, 0, 0, 1}, {0}},     // r is 0 or 1: the first item's sum already reaches both
        {{1, 0, 0, 2}, {0, 3}},  //
    };
    for (const auto& c : cases) {
        std::vector<Item> values;
        std::vector<const Item*> pointers;
        for (int w : c.weights) values.emplace_back(w);
        // Addresses are taken only once `values` is full, since emplace_back may reallocate and
        // leave earlier pointers dangling.
        for (const Item& item : values) pointers.push_back(&item);
        int total = 0;
        for (int w : c.weights) total += w;

        std::set<int> drawsSeen;
        std::set<std::size_t> picked;
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            Engine::Random::Seed(seed);
            // The upper end is excluded: a total of 5 gives 0 to 4, and a total of 0 gives just 0.
            const int r = Engine::Random::Range(0, total);
            drawsSeen.insert(r);
            const std::size_t expected = Testing::WeightedDrawIndex(c.weights, r);

            Engine::Random::Seed(seed);
            const Item* byPointer = WeightedRandomSelector::GetRandom(pointers);
            Engine::Random::Seed(seed);
            const Item* byValue = WeightedRandomSelector::GetRandom(values);
            ASSERT_EQ(byPointer, &values[expected]) << "r " << r;
            ASSERT_EQ(byValue, &values[expected]) << "r " << r;
            picked.insert(expected);
        }
        // Every possible draw came up, so every branch of the rule was exercised.
        EXPECT_EQ(static_cast<int>(drawsSeen.size()), total == 0 ? 1 : total);
        EXPECT_EQ(picked, c.drawable);
    }
}

TEST(WeightedRandomSelector, WeightsNearTheIntLimitAreSummedWithoutOverflow) {
    const std::vector<int> weights = {2147483647, 2147483647, 1};
    std::vector<Item> values;
    for (int w : weights) values.emplace_back(w);
    // The 2LL keeps the product in 64 bits; the total is 4294967295, about twice what an int
    // holds.
    const long long total = 2LL * 2147483647 + 1;
    std::set<std::size_t> picked;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        Engine::Random::Seed(seed);
        const std::size_t expected = Testing::WeightedDrawIndex(weights, Engine::Random::LongRange(0, total));
        Engine::Random::Seed(seed);
        const Item* drawn = WeightedRandomSelector::GetRandom(values);
        ASSERT_EQ(drawn, &values[expected]) << "seed " << seed;
        picked.insert(expected);
    }
    // Each of the two heavy items holds half the draws; the light one, one in four billion.
    EXPECT_EQ(picked, (std::set<std::size_t>{0, 1}));
}

TEST(WeightedRandomSelector, AnEmptyListIsReportedAndGivesNothing) {
    // Must exist before the calls, since it collects what they log: one line from each overload.
    Engine::LogCapture log;
    EXPECT_EQ(WeightedRandomSelector::GetRandom(std::vector<const Item*>{}), nullptr);
    EXPECT_EQ(WeightedRandomSelector::GetRandom(std::vector<Item>{}), nullptr);
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"Something wrong with chances!", "Something wrong with chances!"}));
}

}  // namespace
