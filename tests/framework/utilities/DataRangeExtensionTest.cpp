/*
 * Checks random draws from integer and real ranges and the InRange test, with both ends of a range
 * counting as part of it.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "framework/utilities/DataRange.h"
#include "framework/utilities/DataRangeExtension.h"

namespace {

using Quillon::Utilities::DataRange;
using Quillon::Utilities::DataRangeExtension;

TEST(DataRange, IntegerDrawsCoverBothEnds) {
    // The fixed seed makes the draws repeatable, and 300 of them are ample for three values.
    // Comparing whole sets also catches a draw outside 2 to 4.
    Engine::Random::Seed(9);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(DataRangeExtension::GetRandom(DataRange<int>(2, 4)));
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    // A range with equal ends is valid and has one possible result.
    EXPECT_EQ(DataRangeExtension::GetRandom(DataRange<int>(5, 5)), 5);
}

TEST(DataRange, RealDrawsStayInsideAndInRangeIncludesBothEnds) {
    const DataRange<float> range(1.0f, 2.0f);
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(DataRangeExtension::InRange(range, DataRangeExtension::GetRandom(range)));
    EXPECT_TRUE(DataRangeExtension::InRange(range, 1.0f));
    EXPECT_TRUE(DataRangeExtension::InRange(range, 2.0f));
    EXPECT_FALSE(DataRangeExtension::InRange(range, 0.99f));
    EXPECT_FALSE(DataRangeExtension::InRange(range, 2.01f));
}

}  // namespace
