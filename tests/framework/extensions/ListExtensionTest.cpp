/*
 * Checks the list helpers that shuffle, swap and pick at random. The random tests seed the shared
 * generator first, so their counts repeat from run to run, and then judge the helpers by how often
 * each outcome turns up.
 */
#include "framework/extensions/ListExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

using Quillon::Extensions::ListExtension;

TEST(ListExtension, ShuffleDrawsEveryPermutationEvenly) {
    Engine::Random::Seed(3);
    std::map<std::vector<int>, int> seen;
    const int rounds = 6000;
    for (int round = 0; round < rounds; ++round) {
        std::vector<int> list{0, 1, 2};
        ListExtension::Shuffle(list);
        // The shuffled list itself is the key, so each distinct order gets its own counter.
        ++seen[list];
    }
    ASSERT_EQ(seen.size(), 6u);
    // Three items have 6 orders, so each is expected 6000 / 6 = 1000 times. The spread of such a
    // count is about 29, which makes 150 roughly five standard deviations: a biased shuffle fails,
    // a fair one hardly could.
    for (const auto& [permutation, count] : seen) EXPECT_NEAR(count, rounds / 6, 150);
}

TEST(ListExtension, ShuffleLeavesEmptyAndSingleItemListsAsTheyAre) {
    std::vector<std::string> empty;
    std::vector<std::string> single{"only"};
    ListExtension::Shuffle(empty);
    ListExtension::Shuffle(single);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(single, std::vector<std::string>{"only"});
}

TEST(ListExtension, SwapExchangesTwoItems) {
    std::vector<int> list{1, 2, 3};
    ListExtension::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
}

TEST(ListExtension, GetRandomItemReachesEveryItemAndAnEmptyListGivesADefault) {
    Engine::Random::Seed(5);
    const std::vector<int> list{10, 20, 30};
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[ListExtension::GetRandomItem(list)];
    EXPECT_EQ(seen.size(), 3u);

    Engine::LogCapture log;
    // With nothing to pick, the result is a value-initialised item, 0 for int, and one line is
    // logged.
    EXPECT_EQ(ListExtension::GetRandomItem(std::vector<int>{}), 0);
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
