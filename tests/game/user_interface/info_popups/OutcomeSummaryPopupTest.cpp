/*
 * Opens the outcome summary popup with chosen resource changes and checks what it shows, what a
 * tap does to the wallets and when it closes. The fixture's wallets write their calls into a
 * journal, and icon flights land only when a test says so, which separates the steps that wait for
 * a flight from those that do not. Each test goes through open, then a tap or an instant close,
 * and counts the continuations in closed. Fades take time, so checks after one run the clock for
 * its length plus one frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/user_interface/info_popups/IOutcomeSummaryPresenter.h"
#include "game/user_interface/info_popups/OutcomeSummaryPopup.h"
#include "support/InfoPopupsFixture.h"
#include "support/ReadJson.h"

namespace {

using Gameplay::UserInterface::InfoPopups::OutcomeSummaryData;
using Gameplay::UserInterface::InfoPopups::OutcomeSummaryPopup;
using Quillon::Services::Collectables::eResource;
using Journal = std::vector<std::string>;

// Added to each fade time so that the last step falls inside the run despite rounding.
constexpr double frame = 1.0 / 60;
const std::string kRows = "OutcomeSummaryPopup/Group/Popup/Rows/";
const std::string kTap = "OutcomeSummaryPopup/Group/Popup/TapButton";

// A row as the player reads it: its amount text, or "hidden".
struct Row {
    std::string text;
    glm::vec4 color{0.0f};
};

// The outcome summary popup of the fixture, opened the way the outcome's opener opens it: Setup from the
// open action, then the popup opens and fades in over 0.5 s.
class OutcomeSummary : public Testing::InfoPopupsFixture {
  protected:
    OutcomeSummary() { Start({"OutcomeSummaryPopup"}); }

    // Starts from a fresh table, so no change from an earlier popup remains; if a resource is
    // listed twice, the later amount wins. Setup must come before Open, because it gives the popup
    // its content and continuation. The data is a member and so stays alive after this returns. A
    // null caption leaves the choice to the look.
    void open(std::vector<std::pair<eResource, int>> changes, bool showMoney,
              const Gameplay::TextOutput* caption = nullptr) {
        resources = OutcomeSummaryData::ResourceTable();
        for (auto [resource, amount] : changes) resources[resource] = amount;
        data = std::make_unique<OutcomeSummaryData>("The cake", "The goat ate it.", caption, resources,
                                                    showMoney);
        auto& popup = *Object("OutcomeSummaryPopup").GetComponent<OutcomeSummaryPopup>();
        popup.Presenter()->Setup(*data, [this] { ++closed; });
        popup.Open();
        RunSeconds(0.5 + frame);
    }
    // Folds visibility and text into one value, so a table of cases can expect "hidden" just like
    // an amount.
    std::string row(const std::string& name) const {
        return Shown(kRows + name) ? TextAt(kRows + name + "/Amount").text : "hidden";
    }
    glm::vec4 color(const std::string& name) const { return TextAt(kRows + name + "/Amount").color; }
    const Engine::Sprite* icon(const std::string& name) const {
        return Object(kRows + name + "/Icon").GetComponent<Engine::Image>()->sprite;
    }
    std::string caption() const { return TextAt(kTap).text; }
    bool shown() const { return Shown("OutcomeSummaryPopup"); }

    OutcomeSummaryData::ResourceTable resources;
    std::unique_ptr<OutcomeSummaryData> data;
    int closed = 0;
};

const glm::vec4 kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kRed{1, 0, 0, 1};

TEST_F(OutcomeSummary, RowsShowTheChangesInTheirColoursAndSkipABudgetLossAlreadyCharged) {
    struct Case {
        const char* name;
        std::vector<std::pair<eResource, int>> changes;
        bool showMoney;
        std::string happiness, budget, earnings;
    };
    // The happiness row is shown in each case, with "0" for no change. A budget loss appears only
    // with showMoney, a gain of 50 appears without it, and a change of 0 stays hidden even with
    // it.
    const std::vector<Case> cases{
        {"loss charged on the press",
         {{eResource::Happiness, -2}, {eResource::EventBudget, -30}},
         false,
         "-2",
         "hidden",
         "hidden"},
        {"loss left to the summary",
         {{eResource::Happiness, -2}, {eResource::EventBudget, -30}},
         true,
         "-2",
         "-30",
         "hidden"},
        {"budget gain only", {{eResource::EventBudget, 50}}, false, "0", "+50", "hidden"},
        {"happiness gain", {{eResource::Happiness, 3}}, false, "+3", "hidden", "hidden"},
        {"earnings", {{eResource::PlayerEarnings, 100}}, false, "0", "hidden", "+100"},
        {"nothing changes",
         {{eResource::EventBudget, 0}, {eResource::Happiness, 0}},
         true,
         "0",
         "hidden",
         "hidden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.changes, c.showMoney);
        EXPECT_EQ(row("HappinessRow"), c.happiness);
        EXPECT_EQ(row("BudgetRow"), c.budget);
        EXPECT_EQ(row("EarningsRow"), c.earnings);
        // Closing instantly leaves the popup free for the next case without waiting for a fade.
        Object("OutcomeSummaryPopup").GetComponent<OutcomeSummaryPopup>()->Close(true);
    }
    EXPECT_EQ(closed, 0) << "an instant close runs no continuation";
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(OutcomeSummary, ColoursIconsLookAndCaptionFollowTheChange) {
    open({{eResource::Happiness, 3}, {eResource::EventBudget, -30}}, true);
    EXPECT_EQ(color("HappinessRow"), kGreen);
    EXPECT_EQ(color("BudgetRow"), kRed);
    EXPECT_EQ(icon("HappinessRow")->Id(), "Sprite.Green");
    EXPECT_EQ(caption(), "Hooray");
    EXPECT_EQ(TextAt("OutcomeSummaryPopup/Group/Popup/TitleHolder/Text_Title").text, "The cake");
    EXPECT_EQ(TextAt("OutcomeSummaryPopup/Group/Popup/MainText").text, "The goat ate it.");
    // Outline colours travel as 8 bits per channel, clamped.
    const glm::vec4 outline = TextAt("OutcomeSummaryPopup/Group/Popup/TitleHolder/Text_Title").outlineColor;
    // 128 / 255 is about 0.50196, so the tolerance of 1e-6 is tight enough to tell it from a plain
    // 0.5.
    EXPECT_NEAR(outline.r, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(outline.g, 1.0f);
    EXPECT_EQ(outline.b, 0.0f);
    EXPECT_EQ(Object("OutcomeSummaryPopup/Group/Popup").GetComponent<Engine::Image>()->sprite->Id(),
              "Sprite.Gold");
    EXPECT_EQ(
        Object("OutcomeSummaryPopup/Group/Popup/TitleHolder").GetComponent<Engine::Image>()->sprite->Id(),
        "Sprite.Green");
    Object("OutcomeSummaryPopup").GetComponent<OutcomeSummaryPopup>()->Close(true);

    // No change of happiness: the row reads "0" in the colour and icon for 0, in the neutral look.
    open({{eResource::EventBudget, 50}}, false);
    EXPECT_EQ(color("HappinessRow"), kBlue);
    EXPECT_EQ(icon("HappinessRow")->Id(), "Sprite.Grey");
    EXPECT_EQ(color("BudgetRow"), kGreen);
    // The neutral look has two captions and draws one at random, so either is right.
    EXPECT_TRUE(caption() == "Fine" || caption() == "Alright") << caption();
    Object("OutcomeSummaryPopup").GetComponent<OutcomeSummaryPopup>()->Close(true);

    // The outcome's own caption wins over the look's.
    Gameplay::TextOutput own;
    Testing::ReadJson(own, R"({"englishText": "Cheers!"})");
    // The popup takes a pointer to the caption, so own has to outlive the open popup.
    open({{eResource::Happiness, -4}}, false, &own);
    EXPECT_EQ(caption(), "Cheers!");
    EXPECT_EQ(icon("HappinessRow")->Id(), "Sprite.Red");
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(OutcomeSummary, ATapAppliesLossesAtOnceAndClosesAtOnce) {
    open({{eResource::Happiness, -2}, {eResource::EventBudget, -30}}, true);
    EXPECT_TRUE(Tap(kTap));
    // Both losses are booked in the tap itself, budget before happiness, with amounts given as
    // positive numbers.
    EXPECT_EQ(journal, (Journal{"EventBudget remove 30", "Happiness remove 2 Sprite.Red"}));
    EXPECT_FALSE(Tap(kTap)) << "the popup takes no second tap";
    EXPECT_EQ(closed, 0) << "the continuation waits for the fade-out";
    // The fade-out lasts 0.3 s, and only after it does the continuation run.
    RunSeconds(0.3 + frame);
    EXPECT_FALSE(shown());
    EXPECT_EQ(closed, 1);

    // A loss charged on the press is not taken again.
    journal.clear();
    open({{eResource::Happiness, -2}, {eResource::EventBudget, -30}}, false);
    EXPECT_TRUE(Tap(kTap));
    // showMoney is false, so the budget loss counts as already charged and only happiness is
    // removed.
    EXPECT_EQ(journal, (Journal{"Happiness remove 2 Sprite.Red"}));
    RunSeconds(0.3 + frame);
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(OutcomeSummary, ABudgetGainFliesWithoutBeingWaitedForAndNoHappinessChangeStillShowsTheEmoji) {
    open({{eResource::EventBudget, 50}}, false);
    EXPECT_TRUE(Tap(kTap));
    // No Land call follows for the budget flight, so the popup has to close without it. The
    // removal of 0 happiness is deliberate, since it is what makes the wallet show its emoji.
    EXPECT_EQ(journal, (Journal{"EventBudget fly 50 from BudgetRow", "Happiness remove 0 Sprite.Grey"}));
    RunSeconds(0.3 + frame);
    EXPECT_FALSE(shown()) << "the money flight is not waited for";
    EXPECT_EQ(closed, 1);
}

TEST_F(OutcomeSummary, AHappinessGainClosesThePopupOnlyWhenItsIconsHaveLanded) {
    open({{eResource::Happiness, 3}}, false);
    EXPECT_TRUE(Tap(kTap));
    EXPECT_EQ(journal, (Journal{"Happiness fly 3 from HappinessRow Sprite.Green"}));
    // Two seconds are far more than the 0.3 s fade, so a full alpha here means that closing has
    // not begun. Land completes the flight, and the usual fade follows.
    RunSeconds(2.0);
    EXPECT_TRUE(shown());
    EXPECT_EQ(Group("OutcomeSummaryPopup").alpha, 1.0f);
    Wallet(eResource::Happiness).Land();
    RunSeconds(0.3 + frame);
    EXPECT_FALSE(shown());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Wallet(eResource::Happiness).amount, 3);
}

TEST_F(OutcomeSummary, AFlightThatLandsAfterAResetDoesNotCloseTheNextSummary) {
    open({{eResource::Happiness, 3}}, false);
    EXPECT_TRUE(Tap(kTap));
    // The flight is still in the air when the popup closes, and its landing callback belongs to
    // the first summary. When it lands after the second has opened, it must neither close that one
    // nor run its continuation.
    Object("OutcomeSummaryPopup").GetComponent<OutcomeSummaryPopup>()->Close(true);
    open({{eResource::Happiness, -1}}, false);
    Wallet(eResource::Happiness).Land();
    RunSeconds(1.0);
    EXPECT_TRUE(shown());
    EXPECT_EQ(closed, 0);
}

TEST_F(OutcomeSummary, EarningsShowButNothingAddsThem) {
    open({{eResource::PlayerEarnings, 100}}, false);
    EXPECT_TRUE(Tap(kTap));
    // The wallet for earnings gets no call at all, neither a flight nor an amount. The tap
    // produces just the emoji for unchanged happiness.
    EXPECT_EQ(journal, (Journal{"Happiness remove 0 Sprite.Grey"}));
    EXPECT_EQ(Wallet(eResource::PlayerEarnings).amount, 0);
}

}  // namespace
