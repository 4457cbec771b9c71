/*
 * Checks popup content loaded from fixture data: label texts found by kind, and button captions
 * drawn at random from a popup look. Both must cope with a missing entry by returning an empty
 * text and logging one line. Each test therefore checks that the log is empty before it provokes
 * that line.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "framework/services/static_data/PopupDataConfig.h"
#include "game/user_interface/OutcomePopupConfig.h"
#include "game/user_interface/text_provider/LocalizedTextProvider.h"
#include "support/StaticDataFixture.h"

namespace {

using Gameplay::UserInterface::OutcomePopupConfig;
using Gameplay::UserInterface::TextProvider::PopupTextType;
using PopupContent = Testing::StaticDataFixture;

// A label shows the English text of its entry; a kind without an entry is logged and stays empty.
TEST_F(PopupContent, LabelTextsAreTheEnglishTextOfTheirEntry) {
    auto* root = LoadRoot(Fixture("authored"));
    ASSERT_TRUE(root && root->PopupData() && root->PopupData()->LocalizedTextProvider());
    const auto& labels = *root->PopupData()->LocalizedTextProvider();

    EXPECT_EQ(labels.GetText(PopupTextType::CautionEventTitle), "Watch out!");
    EXPECT_EQ(labels.GetText(PopupTextType::CompleteEventReward), "Reward");
    EXPECT_TRUE(log.Empty());

    EXPECT_EQ(labels.GetText(PopupTextType::CautionEventDescription), "");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Text of type CautionEventDescription wasn't added!"});
}

TEST_F(PopupContent, AStockCaptionIsDrawnFromEveryCaptionOfTheLook) {
    // Called for its effect: the looks are then found by id among the loaded assets.
    LoadRoot(Fixture("authored"));
    auto* look = dynamic_cast<OutcomePopupConfig*>(Engine::Resources::Assets().Find("Look.ThreeCaptions"));
    ASSERT_NE(look, nullptr);
    std::set<std::string> drawn;
    // A set drops repeats, so only the variety counts. With an even draw, missing one of three
    // captions in 200 tries has a chance below 1 in 10^30.
    for (int i = 0; i < 200; ++i) drawn.insert(look->GetRandonmText().Get());
    EXPECT_EQ(drawn, (std::set<std::string>{"A", "B", "C"}));

    // Content must give every look a caption; one without gets an empty caption, not a crash, and says so.
    auto* bare = dynamic_cast<OutcomePopupConfig*>(Engine::Resources::Assets().Find("Look.NoCaptions"));
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(log.Empty());
    EXPECT_EQ(bare->GetRandonmText().Get(), "");
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"Outcome popup look Look.NoCaptions has no default button titles!"});
    // One value fills all four channels, so the expected outline is opaque white.
    EXPECT_EQ(bare->TitleOutlineColor(), glm::vec4(1.0f));
    EXPECT_EQ(bare->ButtonOutlineColor(), glm::vec4(1.0f));
}

}  // namespace
