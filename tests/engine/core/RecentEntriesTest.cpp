#include "engine/core/RecentEntries.h"

#include <gtest/gtest.h>

namespace {

// A record of a game left running holds its latest entries only, oldest forgotten first.
TEST(RecentEntries, KeepsTheLatestUpToItsCapacityInOrder) {
    Engine::RecentEntries<int, 4> entries;
    for (int i = 1; i <= 3; ++i) entries.push_back(i);
    EXPECT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries.front(), 1);
    for (int i = 4; i <= 10; ++i) entries.push_back(i);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0], 7);
    EXPECT_EQ(entries.back(), 10);
    entries.clear();
    EXPECT_TRUE(entries.empty());
}

}  // namespace
