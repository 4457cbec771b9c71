/*
 * Reads the event type table from authored static data and checks the repetition limit it gives
 * for types that have a row and for one that has none.
 */
#include "game/events/EventTypeProbability.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/services/static_data/GameplayDataConfig.h"
#include "game/events/EventPool.h"
#include "support/StaticDataFixture.h"

namespace {

using Gameplay::Events::EventStats;
using EventTypeTable = Testing::StaticDataFixture;

TEST_F(EventTypeTable, ARepetitionLimitComesFromTheFirstRowOfItsTypeAndAMissingTypeIsRefused) {
    auto* root = LoadRoot(Fixture("authored"));
    ASSERT_TRUE(root && root->GamePlay() && root->GamePlay()->EventPool());
    auto* table = root->GamePlay()->EventPool()->EventTypeChance();
    ASSERT_NE(table, nullptr);

    EXPECT_EQ(table->GetMaxRepeatingAmount(EventStats::EventType::Normal), 2);
    EXPECT_EQ(table->GetMaxRepeatingAmount(EventStats::EventType::Good), 5);
    // The log is checked before the missing type is asked for, so the one line expected below can
    // only come from that request.
    EXPECT_TRUE(log.Empty());

    EXPECT_EQ(table->GetMaxRepeatingAmount(EventStats::EventType::Bad), -1);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"EventType of Bad wasn't added!"});
}

}  // namespace
