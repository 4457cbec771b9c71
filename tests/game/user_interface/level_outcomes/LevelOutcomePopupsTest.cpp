/*
 * Drives the end-of-level popups through taps and simulated time, and checks their texts, fades,
 * reward count and completion events. A test writes budget and happiness into a shared readout,
 * which the popups reach through a stub level and a stub level service. The completion popup goes
 * from card to panel, then counts the reward, flies the earnings and completes once they land; the
 * fail popup shows just the rows that ran out. Wallet calls are collected in the fixture's
 * `journal`, so their order can be compared as text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "framework/popups/level_outcome_base/IOutcomePresenter.h"
#include "framework/services/levels/ILevelControl.h"
#include "framework/services/levels/ILevelService.h"
#include "framework/services/levels/LevelBase.h"
#include "game/TextOutput.h"
#include "game/levels/ILevelCompletionData.h"
#include "game/levels/OccasionType.h"
#include "game/occasions/ICompletionPreviewData.h"
#include "game/user_interface/level_outcomes/completion/LevelCompletionPopup.h"
#include "game/user_interface/level_outcomes/fail/LevelFailPopup.h"
#include "support/InfoPopupsFixture.h"
#include "support/ReadJson.h"

namespace {

using Gameplay::UserInterface::LevelOutcomes::Completion::LevelCompletionPopup;
using Gameplay::UserInterface::LevelOutcomes::Fail::LevelFailPopup;
using Quillon::Services::Collectables::eResource;
using Journal = std::vector<std::string>;

// Added to a fade's length when time is run, so that the fade is over before the next check and
// not on its very last frame.
constexpr double frame = 1.0 / 60;

// The end-of-level readout and the occasion's card data, set by the test.
class Readout final : public Gameplay::Levels::ILevelCompletionData,
                      public Gameplay::Occasions::ICompletionPreviewData {
  public:
    // The bonuses to be counted and the figures shown in the rows come from the same two fields,
    // so one pair of numbers sets both.
    int GetHappinessBonus() const override { return happiness; }
    int GetBudgetBonus() const override { return budget; }
    // Returns the number and hands the icon back through the reference; `GetSavedBudged` does the
    // same with its evaluation text.
    int GetHapinessData(Engine::Sprite*& icon) const override {
        icon = mood;
        return happiness;
    }
    int GetSavedBudged(std::string& evaluation) const override {
        evaluation = "Thrifty!";
        return budget;
    }
    Engine::Sprite* CompletionPreviewIcon() const override { return picture; }
    const Gameplay::TextOutput& SummaryText() const override { return summary; }

    int budget = 0;
    int happiness = 0;
    Engine::Sprite* mood = nullptr;
    Engine::Sprite* picture = nullptr;
    Gameplay::TextOutput summary;
};

class ReadoutLevel final : public Quillon::Services::Levels::LevelBase {
  public:
    ReadoutLevel(const Quillon::Services::IServiceLocator& locator, Readout& target)
        : LevelBase(locator), readout(target) {}
    std::string OccasionName() const override { return "The Wedding"; }
    const Gameplay::Occasions::ICompletionPreviewData* CompletionPreviewData() const override {
        return &readout;
    }
    Gameplay::Levels::OccasionType OccasionType() const override {
        return Gameplay::Levels::OccasionType::Wedding;
    }
    // The level carries a readout and nothing more, so it has no component or character control to
    // offer.
    Gameplay::Levels::ILevelComponent* LevelComponent() const override { return nullptr; }
    Gameplay::Characters::Control::ICharacterControl* CharacterControl() const override { return nullptr; }
    Gameplay::Levels::ILevelCompletionData* LevelCompletionData() const override { return &readout; }
    void SetActive(bool) override {}
    void OnLoad(Gameplay::UserInterface::EventCounterDisplay*,
                const Gameplay::Occasions::OccasionData&) override {}
    void OnStart(Quillon::Services::UserInterface::IPopupService*) override {}
    void OnContinue() override {}

    // Held by reference, so values a test writes between two openings are seen at the next one
    // without building a new level.
    Readout& readout;
};

class OneLevel final : public Quillon::Services::Levels::ILevelService {
  public:
    explicit OneLevel(ReadoutLevel& wrapped) : level(wrapped) {}
    int CurrentLevel() const override { return 1; }
    // The result is a reference, so there is no null to return; a call that got here would end the
    // test program at once.
    Quillon::Services::Levels::ILevelControl& LevelControl() override { std::abort(); }
    Quillon::Services::Levels::LevelBase* ActiveLevelEntity() const override { return &level; }
    void ResetLevel() override {}
    Quillon::Services::Levels::LevelBase* ShowLevel(Gameplay::Occasions::OccasionData&) override {
        return &level;
    }

    ReadoutLevel& level;
};

// Object paths in the fixture's scene. The two panel prefixes end in a slash and take a child name
// directly, while `kCard` has none and needs one added. The order matters too, as later strings
// are built from earlier ones.
const std::string kCard = "LevelCompletionPopup/Preview/Card";
const std::string kCardTap = kCard + "/Group/Popup/TapButton";
const std::string kPanel = "LevelCompletionPopup/Group/Popup/";
const std::string kContinue = kPanel + "ContinueButton";
const std::string kFailPanel = "LevelFailPopup/Group/Popup/";

// The completion and fail popups of the fixture over a level whose readout the test sets, opened as the
// outcome states open them: the state's listener first, then the popup.
class LevelOutcomePopups : public Testing::InfoPopupsFixture {
  protected:
    LevelOutcomePopups() : level(locator, readout), levels(level) {
        locator.RegisterSingle<Quillon::Services::Levels::ILevelService>(&levels);
        Testing::ReadJson(readout.summary, R"({"englishText": "They said yes!"})");
        // Two different sprites, so a mood icon and a card picture that were swapped would be
        // noticed.
        readout.mood = dynamic_cast<Engine::Sprite*>(Engine::Resources::Assets().Find("Sprite.Green"));
        readout.picture = dynamic_cast<Engine::Sprite*>(Engine::Resources::Assets().Find("Sprite.Gold"));
        Start({"LevelCompletionPopup", "LevelFailPopup"});
        // Added once and kept for every opening in a test, so `completed` adds up across openings
        // unless the test sets it back.
        completion().Presenter()->OnCompleted.Add([this] { ++completed; });
    }

    LevelCompletionPopup& completion() const {
        return *Object("LevelCompletionPopup").GetComponent<LevelCompletionPopup>();
    }
    LevelFailPopup& fail() const { return *Object("LevelFailPopup").GetComponent<LevelFailPopup>(); }

    void openCompletion(int budget, int happiness) {
        // The readout is filled before `Open`, because the tests read the rows straight after
        // opening, with no frame run in between.
        readout.budget = budget;
        readout.happiness = happiness;
        completion().Open();
    }
    // Taps the card away and lets the panel fade in.
    void toPanel() {
        // The card takes 0.5 s to fade in before it is tapped. After the tap it needs 0.3 s to go
        // and the panel 0.5 s to come, with a frame of slack for each. A failed assertion leaves
        // only this helper, and the calling test carries on.
        RunSeconds(0.5 + frame);
        ASSERT_TRUE(Tap(kCardTap));
        RunSeconds(0.3 + 0.5 + 2 * frame);
    }
    std::string text(const std::string& path) const { return TextAt(path).text; }
    std::string reward() const { return text(kPanel + "Reward/Amount"); }

    // The declaration order is the construction order: `level` refers to `readout` and `levels`
    // refers to `level`, so each must follow the one it uses.
    Readout readout;
    ReadoutLevel level;
    OneLevel levels;
    int completed = 0;
};

TEST_F(LevelOutcomePopups, TheCompletionShowsTheOccasionsCardFirstThenThePanelWithTheEarningsWallet) {
    openCompletion(12, 7);
    EXPECT_TRUE(Shown(kCard));
    // The popup is already open at this point, but its panel stays invisible for as long as the
    // card is up.
    EXPECT_EQ(Group("LevelCompletionPopup").alpha, 0.0f);
    EXPECT_EQ(text(kCard + "/Group/Popup/Title"), "The Wedding");
    EXPECT_EQ(text(kCard + "/Group/Popup/MainText"), "They said yes!");
    EXPECT_EQ(Object(kCard + "/Group/Popup/PreviewIcon").GetComponent<Engine::Image>()->sprite,
              readout.picture);
    // The label is a format for the occasion's name; a brace it cannot use stays as written.
    EXPECT_EQ(text(kPanel + "Description"), "The Wedding went off without a hitch :-}");
    EXPECT_EQ(text(kPanel + "MoneyGroup/AmountDisplay"), "12");
    EXPECT_EQ(text(kPanel + "MoodGroup/AmountDisplay"), "7");
    EXPECT_EQ(Object(kPanel + "MoodGroup/Image").GetComponent<Engine::Image>()->sprite, readout.mood);
    EXPECT_EQ(text(kPanel + "Evaluation"), "Thrifty!");
    EXPECT_EQ(reward(), "0");

    RunSeconds(0.5 + frame);
    EXPECT_FALSE(Group("LevelCompletionPopup").interactable) << "the panel takes no tap behind the card";
    EXPECT_TRUE(Tap(kCardTap));
    RunSeconds(0.3 + frame);
    EXPECT_FALSE(Shown(kCard));
    EXPECT_TRUE(journal.empty()) << "the earnings wallet waits for the panel";
    RunSeconds(0.5 + frame);
    EXPECT_EQ(Group("LevelCompletionPopup").alpha, 1.0f);
    EXPECT_EQ(journal, (Journal{"PlayerEarnings shown"}));
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(LevelOutcomePopups, ContinueCountsTheBudgetThenTheHappinessInFiveStepsEachAndFliesTheSum) {
    openCompletion(12, 7);
    toPanel();
    // Drops the entry for the wallet being shown, so that the comparison below sees just what the
    // count causes.
    journal.clear();
    ASSERT_TRUE(Tap(kContinue));
    EXPECT_FALSE(Tap(kContinue)) << "a second press starts no second count";
    std::vector<std::string> rewards, budgetRow, moodRow;
    // Shifts the samples to the middle of the 0.1 s steps, at 0.05 s, 0.15 s and so on, where a
    // frame more or less cannot change the value read.
    RunSeconds(0.05);
    for (int step = 0; step < 10; ++step) {
        rewards.push_back(reward());
        budgetRow.push_back(text(kPanel + "MoneyGroup/AmountDisplay"));
        moodRow.push_back(text(kPanel + "MoodGroup/AmountDisplay"));
        RunSeconds(0.1);
    }
    // A step is a fifth of the amount, rounded up, and the last ones take only what is left. For
    // 12 the step is 3, giving 3, 6, 9, 12 and an idle fifth step; for 7 it is 2, giving 14, 16,
    // 18, 19 and again an idle one. The rows count down by the same steps.
    EXPECT_EQ(rewards, (std::vector<std::string>{"3", "6", "9", "12", "12", "14", "16", "18", "19", "19"}));
    EXPECT_EQ(budgetRow, (std::vector<std::string>{"9", "6", "3", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(moodRow, (std::vector<std::string>{"7", "7", "7", "7", "7", "5", "3", "1", "0", "0"}));
    EXPECT_EQ(journal, (Journal{"PlayerEarnings fly 19 from Reward"}));
    EXPECT_EQ(completed, 0) << "completion waits for the earnings to land";
    // The test lands the flight itself, which separates the end of the count from the completion
    // that follows it.
    Wallet(eResource::PlayerEarnings).Land();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Wallet(eResource::PlayerEarnings).amount, 19);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(LevelOutcomePopups, OnlyWhatIsAboveZeroIsCounted) {
    openCompletion(-50, 30);
    EXPECT_EQ(text(kPanel + "MoneyGroup/AmountDisplay"), "-50");
    toPanel();
    ASSERT_TRUE(Tap(kContinue));
    std::vector<std::string> rewards;
    RunSeconds(0.05);
    // The loss of 50 takes up no steps, so the first sample already holds a fifth of the
    // happiness, 30 / 5 = 6. Time runs in the loop header, after each sample.
    for (int step = 0; step < 5; ++step, RunSeconds(0.1)) rewards.push_back(reward());
    EXPECT_EQ(rewards, (std::vector<std::string>{"6", "12", "18", "24", "30"}));
    EXPECT_EQ(text(kPanel + "MoneyGroup/AmountDisplay"), "-50");
    EXPECT_EQ(journal.back(), "PlayerEarnings fly 30 from Reward");

    // Nothing left at all: no count, and completion right after the tap.
    completion().Close(true);
    // Cleared so that the check below counts the second opening alone.
    completed = 0;
    openCompletion(0, -5);
    EXPECT_EQ(text(kPanel + "MoodGroup/AmountDisplay"), "0") << "the mood never reads below 0";
    toPanel();
    ASSERT_TRUE(Tap(kContinue));
    // No time has run since the tap and no wallet has landed, so completion has to come from the
    // press itself.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(reward(), "0");
}

TEST_F(LevelOutcomePopups, ALaterOpeningShowsTheCardAgainAndRestartsTheReward) {
    openCompletion(12, 7);
    toPanel();
    ASSERT_TRUE(Tap(kContinue));
    // Ten steps of 0.1 s take one second; the rest leaves time for the flight to start before it
    // is landed.
    RunSeconds(1.1);
    Wallet(eResource::PlayerEarnings).Land();
    completion().Close(true);
    EXPECT_FALSE(Shown("LevelCompletionPopup"));

    openCompletion(4, 0);
    EXPECT_TRUE(Shown(kCard));
    EXPECT_EQ(reward(), "0");
    EXPECT_EQ(text(kPanel + "MoneyGroup/AmountDisplay"), "4");
    toPanel();
    // The first opening ended with the button refusing further presses, and that refusal must not
    // last into this one.
    ASSERT_TRUE(Tap(kContinue)) << "the panel takes taps again";
}

TEST_F(LevelOutcomePopups, AnInstantCloseDuringTheCardNeverFadesThePanelIn) {
    openCompletion(12, 7);
    RunSeconds(0.5 + frame);
    ASSERT_TRUE(Tap(kCardTap));
    // The card is still fading out here. The second that follows is longer than the 0.3 s and 0.5
    // s the two fades would need, so a panel still waiting its turn would appear, and the wallet
    // with it.
    completion().Close(true);
    RunSeconds(1.0);
    EXPECT_FALSE(Shown("LevelCompletionPopup"));
    EXPECT_TRUE(journal.empty());
}

TEST_F(LevelOutcomePopups, TheFailShowsOnlyWhatRanOutAndEndsOnContinue) {
    struct Case {
        int budget, happiness;
        std::string money, mood;
    };
    // A row shows when its value is zero or less. With 120 / -5 the money is hidden and the mood
    // reads 0, not -5; with -20 / 0 both show, and the money keeps its minus sign; with 1 / 1
    // neither does.
    for (const Case& c :
         {Case{120, -5, "hidden", "0"}, Case{-20, 0, "-20", "0"}, Case{1, 1, "hidden", "hidden"}}) {
        SCOPED_TRACE(std::to_string(c.budget) + " / " + std::to_string(c.happiness));
        readout.budget = c.budget;
        readout.happiness = c.happiness;
        fail().Open();
        // Turns a row that is not shown into the word "hidden", so that visibility and text are
        // checked in one comparison.
        const auto row = [&](const std::string& name) {
            const std::string path = kFailPanel + "Rows/" + name;
            return Shown(path) ? text(path + "/AmountDisplay") : std::string("hidden");
        };
        EXPECT_EQ(row("MoneyGroup"), c.money);
        EXPECT_EQ(row("MoodGroup"), c.mood);
        fail().Close(true);
    }

    int ended = 0;
    // Subscribed after the loop, so the openings and instant closes above cannot add to `ended`.
    fail().Presenter()->OnCompleted.Add([&] { ++ended; });
    fail().Open();
    EXPECT_FALSE(Tap(kFailPanel + "ContinueButton")) << "no tap while it fades in";
    RunSeconds(0.5 + frame);
    EXPECT_TRUE(Tap(kFailPanel + "ContinueButton"));
    EXPECT_EQ(ended, 1);
    // The first press has used up the button, so a second one is refused and the popup does not
    // end twice.
    EXPECT_FALSE(Tap(kFailPanel + "ContinueButton"));
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

}  // namespace
