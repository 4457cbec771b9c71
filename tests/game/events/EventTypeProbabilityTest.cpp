/*
 * Checks the limit on repeating an event type, first from a fixture loaded through the static data
 * root, then from a table filled in place. Both cases capture the log, since a missing type and a
 * negative limit are each reported with one exact line.
 */
#include "game/events/EventTypeProbability.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/services/static_data/GameplayDataConfig.h"
#include "game/events/EventPool.h"
#include "support/AuthoredFields.h"
#include "support/StaticDataFixture.h"

namespace {

using Gameplay::Events::EventStats;
using EventTypeTable = Testing::StaticDataFixture;

TEST_F(EventTypeTable, ARepetitionLimitComesFromTheFirstRowOfItsTypeAndAMissingTypeIsRefused) {
    auto* root = LoadRoot(Fixture("authored"));
    // The links are tested from left to right, so a missing step fails here before it is
    // dereferenced.
    ASSERT_TRUE(root && root->GamePlay() && root->GamePlay()->EventPool());
    auto* table = root->GamePlay()->EventPool()->EventTypeChance();
    ASSERT_NE(table, nullptr);

    EXPECT_EQ(table->GetMaxRepeatingAmount(EventStats::EventType::Normal), 2);
    EXPECT_EQ(table->GetMaxRepeatingAmount(EventStats::EventType::Good), 5);
    EXPECT_TRUE(log.Empty());

    // A type without a row gives -1, which stays distinct from a limit of 0.
    EXPECT_EQ(table->GetMaxRepeatingAmount(EventStats::EventType::Bad), -1);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"EventType of Bad wasn't added!"});
}

TEST(EventTypeRepeatLimit, BelowZeroReadsAsZeroWithOneLineNamingTheRow) {
    Engine::LogCapture log;
    Gameplay::Events::EventTypeProbability table;
    table.SetId("Types");
    std::map<std::string, Engine::Asset*> assets;
    Testing::ReadAuthored(table, R"({"eventChances": [{"Type": "Normal", "MaxRepeatingAmount": 3},
        {"Type": "Good", "MaxRepeatingAmount": -2147483648}]})",
                          assets);
    // Run by hand on this directly built table, before its limits are read.
    table.OnAfterLoad();
    EXPECT_EQ(table.GetMaxRepeatingAmount(EventStats::EventType::Normal), 3);
    // The smallest int is the extreme case: it becomes 0, while the valid 3 in the row before it
    // is kept.
    EXPECT_EQ(table.GetMaxRepeatingAmount(EventStats::EventType::Good), 0);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{
                               "Types: eventChances[1].MaxRepeatingAmount: is -2147483648: read as 0"});
}

}  // namespace
