/*
 * Asks the table for occasion types it has no data for and checks that the caller still gets an
 * object with empty texts while the miss is logged.
 */
#include "game/occasions/CommonOccasionDataConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "support/AuthoredFields.h"

namespace {

using Gameplay::Levels::OccasionType;

TEST(CommonOccasionDataConfig, ATypeMissingFromTheTableIsReportedAndGetsEmptyTexts) {
    Engine::LogCapture log;
    Gameplay::Occasions::CommonOccasionDataConfig table;
    const auto* data = table.GetData(OccasionType::Dancing);
    // A miss yields a stand-by object and not null, so its texts can be read without a check; its
    // icons are null.
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Name().Get(), "");
    EXPECT_EQ(data->WelcomeText().Get(), "");
    EXPECT_EQ(data->SummaryText().Get(), "");
    EXPECT_EQ(data->HappinessIcon(), nullptr);
    EXPECT_EQ(data->CompletionPreviewIcon(), nullptr);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"There is not data for occasion type of Dancing!"});
}

// An entry whose reference names no data (a typo in the table) is a missing entry, not a null one.
TEST(CommonOccasionDataConfig, AnEntryNamingNoDataIsReportedAndGetsEmptyTexts) {
    Engine::LogCapture log;
    Gameplay::Occasions::CommonOccasionDataConfig table;
    Testing::ReadAuthored(table,
                          R"({"commonOccasionData": {"_keys": ["Wedding"], "_values": ["NoSuchData"]}})",
                          {{"NoSuchData", nullptr}});
    table.OnAfterLoad();
    const auto* data = table.GetData(OccasionType::Wedding);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Name().Get(), "");
    // Only the last line is compared, so anything logged earlier, while the entry was being
    // loaded, does not matter here.
    EXPECT_EQ(log.Lines().back(), "There is not data for occasion type of Wedding!");
}

}  // namespace
