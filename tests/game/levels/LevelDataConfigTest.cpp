/*
 * Loads the authored level table and checks which entry a level number selects and what that entry
 * holds.
 */
#include "game/levels/LevelDataConfig.h"

#include <gtest/gtest.h>

#include "framework/services/static_data/GameplayDataConfig.h"
#include "game/levels/LevelData.h"
#include "support/StaticDataFixture.h"

namespace {

using Gameplay::Levels::OccasionType;
using LevelTable = Testing::StaticDataFixture;

TEST_F(LevelTable, EntriesFollowTheLevelNumberAndNumbersPastTheEndReuseTheLast) {
    auto* root = LoadRoot(Fixture("authored"));
    // The chain stops at the first null, and the assert leaves the test before the table is
    // dereferenced below.
    ASSERT_TRUE(root && root->GamePlay() && root->GamePlay()->LevelDataConfig());
    const auto& table = *root->GamePlay()->LevelDataConfig();
    const struct {
        // Levels count from 1 and the table has two entries, so level 3 and level 250 both end at
        // the second.
        int level;
        const char* id;
    } cases[] = {{1, "Level.1"}, {2, "Level.2"}, {3, "Level.2"}, {250, "Level.2"}};
    for (const auto& c : cases) {
        ASSERT_NE(table.GetData(c.level), nullptr) << c.level;
        EXPECT_EQ(table.GetData(c.level)->Id(), c.id) << c.level;
    }
}

TEST_F(LevelTable, AnEntryCarriesItsOccasionTypeAndDataWithDefaultsForWhatItOmits) {
    auto* root = LoadRoot(Fixture("authored"));
    ASSERT_TRUE(root && root->GamePlay() && root->GamePlay()->LevelDataConfig());
    const auto& table = *root->GamePlay()->LevelDataConfig();

    const auto& wedding = *table.GetData(1);
    EXPECT_EQ(wedding.OccasionType(), OccasionType::Wedding);
    EXPECT_EQ(wedding.OccasionData().EventAmount(), 12);
    // The placements are compared as a list, so their authored order counts along with the values.
    EXPECT_EQ(wedding.OccasionData().CoreEventsPlacement(), (std::vector<int>{0, 5, 11}));
    EXPECT_EQ(wedding.OccasionData().HappinessConfiguration().InitialHappinessLevel, 6);
    EXPECT_EQ(wedding.OccasionData().HappinessConfiguration().MaxHappinessLevel, 10);
    EXPECT_EQ(wedding.OccasionData().InitialBudget(), 900);

    // This entry authors its type and event amount but leaves out the rest, which must read as an
    // empty list and zeros. The empty log at the end shows that leaving fields out is accepted and
    // not reported.
    const auto& dancing = *table.GetData(2);
    EXPECT_EQ(dancing.OccasionType(), OccasionType::Dancing);
    EXPECT_EQ(dancing.OccasionData().EventAmount(), 3);
    EXPECT_TRUE(dancing.OccasionData().CoreEventsPlacement().empty());
    EXPECT_EQ(dancing.OccasionData().HappinessConfiguration().MaxHappinessLevel, 0);
    EXPECT_EQ(dancing.OccasionData().InitialBudget(), 0);
    EXPECT_TRUE(log.Empty());
}

}  // namespace
