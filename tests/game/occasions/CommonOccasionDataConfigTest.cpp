/*
 * Checks the fallback of a table with no entries read into it: the lookup still returns an object,
 * with empty texts and null icons.
 */
#include "game/occasions/CommonOccasionDataConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

using Gameplay::Levels::OccasionType;

TEST(CommonOccasionDataConfig, ATypeMissingFromTheTableIsReportedAndGetsEmptyTexts) {
    Engine::LogCapture log;
    Gameplay::Occasions::CommonOccasionDataConfig table;
    const auto* data = table.GetData(OccasionType::Dancing);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Name().Get(), "");
    EXPECT_EQ(data->WelcomeText().Get(), "");
    EXPECT_EQ(data->SummaryText().Get(), "");
    EXPECT_EQ(data->HappinessIcon(), nullptr);
    EXPECT_EQ(data->CompletionPreviewIcon(), nullptr);
    // Compared last and as a whole list, so a second message from the getters would fail too.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"There is not data for occasion type of Dancing!"});
}

}  // namespace
