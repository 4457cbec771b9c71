/*
 * Drives the summary popup of the shipped scene and checks when gains and losses reach the two
 * wallets, when the popup hides and how often its close callback ran. The constructor lets the
 * scene settle and then fixes known wallet amounts, so a test fills the resource table first,
 * calls the opener next and taps last. From there game time is advanced step by step, and amounts,
 * visibility and the callback count are read between the steps.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/collectables/ICollectableService.h"
#include "framework/services/collectables/ICollectableWallet.h"
#include "framework/services/user_interface/IPopupService.h"
#include "framework/services/user_interface/IUserInterfaceService.h"
#include "game/occasions/HappinessConfiguration.h"
#include "game/user_interface/HappinessWallet.h"
#include "game/user_interface/info_popups/IOutcomeSummaryPresenter.h"
#include "game/user_interface/info_popups/OutcomeSummaryPopup.h"
#include "support/MainSceneTest.h"

namespace {

using Gameplay::UserInterface::InfoPopups::OutcomeSummaryData;
using Gameplay::UserInterface::InfoPopups::OutcomeSummaryPopup;
using Quillon::Services::Collectables::eResource;
using Quillon::Services::Collectables::ICollectableService;

// The shipped scene's summary popup over the real wallets: its gains fly from its rows into the HUD.
class ShippedSummary : public Testing::MainSceneTest {
  protected:
    ShippedSummary() {
        collectables = Locator().GetSingle<ICollectableService>();
        RunSeconds(2.0);  // past the start-up curtain and the level's load, which fills the meter afresh
        // The wallets get fixed starting points, happiness 50 out of 100 and budget 100, so the
        // amounts expected in the tests are plain sums. This has to come after the run above, or
        // the level's load would overwrite the meter.
        Gameplay::Occasions::HappinessConfiguration happiness;
        happiness.InitialHappinessLevel = 50;
        happiness.MaxHappinessLevel = 100;
        collectables->HappinessWallet()->UpdateData(nullptr, happiness);
        collectables->GetWallet(eResource::EventBudget)->Set(100);
        // As while a level plays: the wallets the icons fly into are on show.
        collectables->SetActiveWallet(eResource::EventBudget, true);
        collectables->SetActiveWallet(eResource::Happiness, true);
    }

    // Reads the resource table as the test has filled it, so entries must be set before this call.
    // The popup is handed a reference to a member rather than to a local, which keeps the data
    // alive after this function returns.
    void open() {
        data = std::make_unique<OutcomeSummaryData>("Cake", "It stood.", nullptr, resources, true);
        auto& popups =
            Locator().GetSingle<Quillon::Services::UserInterface::IUserInterfaceService>()->PopupService();
        popups.OpenWithAction<OutcomeSummaryPopup>(
            [this](OutcomeSummaryPopup& popup) { popup.Presenter()->Setup(*data, [this] { ++closed; }); });
        // Game time for the popup to open before a test taps it.
        RunSeconds(0.6);
    }
    bool shown() const { return scene->Find("Game/Canvas/Popups/OutcomeSummaryPopup")->ActiveInHierarchy(); }
    int amount(eResource type) const { return collectables->GetWallet(type)->Amount(); }

    ICollectableService* collectables = nullptr;
    OutcomeSummaryData::ResourceTable resources;
    std::unique_ptr<OutcomeSummaryData> data;
    // Counts runs of the close callback, so a second call would show up as 2.
    int closed = 0;
};

TEST_F(ShippedSummary, GainsFlyIntoTheHudAndThePopupClosesWhenTheHappinessHasLanded) {
    resources[eResource::Happiness] = 3;
    resources[eResource::EventBudget] = 40;
    open();
    ASSERT_TRUE(shown());
    ASSERT_TRUE(events->TapPath("Game/Canvas/Popups/OutcomeSummaryPopup/Group/Popup/TapButton"));
    // Still the starting amount right after the tap: the 3 gained are not booked yet.
    EXPECT_EQ(amount(eResource::Happiness), 50) << "happiness arrives with its icons";
    RunSeconds(0.1);
    EXPECT_TRUE(shown()) << "the popup waits for the happiness icons";
    RunSeconds(4.0);
    EXPECT_FALSE(shown());
    EXPECT_EQ(closed, 1);
    // 50 + 3 and 100 + 40, each gain booked once.
    EXPECT_EQ(amount(eResource::Happiness), 53);
    EXPECT_EQ(amount(eResource::EventBudget), 140);
    // The message is built just when the check fails, so front() is not reached on an empty log.
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(ShippedSummary, LossesAreTakenAtOnceAndThePopupClosesAtOnce) {
    resources[eResource::Happiness] = -5;
    resources[eResource::EventBudget] = -30;
    open();
    ASSERT_TRUE(events->TapPath("Game/Canvas/Popups/OutcomeSummaryPopup/Group/Popup/TapButton"));
    // 50 - 5 and 100 - 30, read before any game time passes after the tap.
    EXPECT_EQ(amount(eResource::Happiness), 45);
    EXPECT_EQ(amount(eResource::EventBudget), 70);
    // 0.3 s plus two frames at 60 per second, about 0.33 s, far less than the wait for flying
    // gains.
    RunSeconds(0.3 + 2.0 / 60);
    EXPECT_FALSE(shown());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

}  // namespace
