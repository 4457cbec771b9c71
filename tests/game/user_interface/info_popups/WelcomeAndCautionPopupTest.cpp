/*
 * Drives a welcome popup and a caution popup through opening, fading, tapping and closing on
 * simulated time, and checks what they show and when their continuation runs. Each popup gets its
 * callback through its presenter before it opens. Both callbacks raise the same counter, so one
 * number tells whether either of them ran. In these tests time moves only through RunSeconds, so
 * the checks between two such calls all look at the same moment of a fade.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/user_interface/caution/CautionPopup.h"
#include "game/user_interface/caution/ICautionPopupPresenter.h"
#include "game/user_interface/info_popups/IWelcomePopupPresenter.h"
#include "game/user_interface/info_popups/WelcomePopup.h"
#include "support/InfoPopupsFixture.h"

namespace {

using Gameplay::UserInterface::Caution::CautionPopup;
using Gameplay::UserInterface::InfoPopups::WelcomePopup;
using Quillon::Services::Collectables::eResource;

// Added to a wait for the end of a fade, so that the frame which finishes the fade has run before
// the check.
constexpr double frame = 1.0 / 60;

class WelcomeAndCaution : public Testing::InfoPopupsFixture {
  protected:
    WelcomeAndCaution() { Start({"WelcomePopup", "CautionPopup"}); }

    WelcomePopup& welcome() const { return *Object("WelcomePopup").GetComponent<WelcomePopup>(); }
    CautionPopup& caution() const { return *Object("CautionPopup").GetComponent<CautionPopup>(); }
    void openWelcome() {
        welcome().Presenter()->Setup("The Wedding", "Keep them smiling.", [this] { ++continued; });
        welcome().Open();
    }
    void openCaution(int budget, int happiness) {
        Wallet(eResource::EventBudget).amount = budget;
        Wallet(eResource::Happiness).amount = happiness;
        caution().Presenter()->Init([this] { ++continued; });
        caution().Open();
    }
    // Folds visibility and text into one string, so a table can expect either "hidden" or a
    // number; the Amount label is read only when its row is shown.
    std::string row(const std::string& name) const {
        const std::string path = "CautionPopup/Group/Popup/Rows/" + name;
        return Shown(path) ? TextAt(path + "/Amount").text : "hidden";
    }

    int continued = 0;
};

TEST_F(WelcomeAndCaution, TheWelcomeShowsTheOccasionAndContinuesOnlyAfterItsFadeOut) {
    openWelcome();
    EXPECT_EQ(TextAt("WelcomePopup/Group/Popup/Title").text, "The Wedding");
    EXPECT_EQ(TextAt("WelcomePopup/Group/Popup/MainText").text, "Keep them smiling.");
    EXPECT_FALSE(Tap("WelcomePopup/Group/Popup/TapButton")) << "no tap while it fades in";
    RunSeconds(0.5 + frame);
    EXPECT_TRUE(Tap("WelcomePopup/Group/Popup/TapButton"));
    EXPECT_FALSE(Tap("WelcomePopup/Group/Popup/TapButton")) << "nor while it fades out";
    // Stops halfway through the 0.3 s fade-out, where the continuation must still be waiting.
    RunSeconds(0.15);
    EXPECT_EQ(continued, 0);
    RunSeconds(0.15 + frame);
    EXPECT_FALSE(Shown("WelcomePopup"));
    EXPECT_EQ(continued, 1);
    RunSeconds(1.0);
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(WelcomeAndCaution, AnInstantCloseOfEitherPopupRunsNoContinuation) {
    openWelcome();
    openCaution(0, 5);
    // Lets both fade-ins finish, so the instant close meets fully open popups.
    RunSeconds(0.5 + frame);
    welcome().Close(true);
    caution().Close(true);
    RunSeconds(1.0);
    EXPECT_FALSE(Shown("WelcomePopup"));
    EXPECT_FALSE(Shown("CautionPopup"));
    EXPECT_EQ(continued, 0);
}

TEST_F(WelcomeAndCaution, TheCautionListsEveryWalletAtOrBelowZeroWithHappinessReadingZero) {
    struct Case {
        int budget, happiness;
        std::string budgetRow, happinessRow;
    };
    // A budget of -20 keeps its sign, while a happiness of -3 reads "0". The second case also
    // shows that a budget of exactly 0 is listed, and the third that 10 is not.
    for (const Case& c : {Case{-20, 5, "-20", "hidden"}, Case{0, -3, "0", "0"}, Case{10, 0, "hidden", "0"}}) {
        SCOPED_TRACE(std::to_string(c.budget) + " / " + std::to_string(c.happiness));
        openCaution(c.budget, c.happiness);
        EXPECT_EQ(row("BudgetRow"), c.budgetRow);
        EXPECT_EQ(row("HappinessRow"), c.happinessRow);
        // Closes without a fade, so the next case opens the popup afresh with its own wallet
        // amounts.
        caution().Close(true);
    }
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(WelcomeAndCaution, TheCautionContinuesOnceAfterTheTapAndItsFadeOut) {
    openCaution(-5, 3);
    EXPECT_FALSE(Tap("CautionPopup/Group/Popup/TapButton"));
    RunSeconds(0.5 + frame);
    EXPECT_TRUE(Tap("CautionPopup/Group/Popup/TapButton"));
    EXPECT_FALSE(Tap("CautionPopup/Group/Popup/TapButton"));
    RunSeconds(0.3 + frame);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(Shown("CautionPopup"));
    EXPECT_EQ(TextAt("CautionPopup/Group/Popup/Title").text, "Careful!")
        << "its labels are filled when it opens";
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

}  // namespace
