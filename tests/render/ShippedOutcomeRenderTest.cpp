#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/user_interface/IPopupService.h"
#include "framework/services/user_interface/IUserInterfaceService.h"
#include "game/user_interface/info_popups/IOutcomeSummaryPresenter.h"
#include "game/user_interface/info_popups/OutcomeSummaryPopup.h"
#include "game/user_interface/level_outcomes/completion/LevelCompletionPopup.h"
#include "support/ShippedLevelWindowTest.h"

namespace {

using Gameplay::UserInterface::InfoPopups::OutcomeSummaryData;
using Gameplay::UserInterface::InfoPopups::OutcomeSummaryPopup;
using Gameplay::UserInterface::LevelOutcomes::Completion::LevelCompletionPopup;
using Quillon::Services::Collectables::eResource;

// The shipped scene in an offscreen window, its first level started with Play. A summary of a fixed outcome
// is shown over it, then the completion popup is opened straight away, the way the completion state opens
// it, so its pictures show the readout of a level that has just begun: its whole budget and its starting
// happiness, on the card and then on the panel.
class ShippedOutcomeRender : public Testing::ShippedLevelWindowTest {
  protected:
    void Shoot(int width, int height, const std::string& orientation) {
        const Quillon::Services::IServiceLocator* locator = StartFirstLevel(width, height);
        ASSERT_NE(locator, nullptr);
        auto& popups =
            locator->GetSingle<Quillon::Services::UserInterface::IUserInterfaceService>()->PopupService();

        OutcomeSummaryData::ResourceTable changes;
        changes[eResource::Happiness] = 2;
        changes[eResource::EventBudget] = -40;
        const OutcomeSummaryData summary(
            "The Cake", "The cake arrives in one piece. The goat eyes it, and so does Granny.", nullptr,
            changes, true);
        popups.OpenWithAction<OutcomeSummaryPopup>(
            [&](OutcomeSummaryPopup& popup) { popup.Presenter()->Setup(summary, nullptr); });
        ExpectReference(Testing::OffscreenWindowTest::Shoot("summary.png", 40),
                        "main-summary-" + orientation);
        popups.CloseOpened(true);

        popups.Open<LevelCompletionPopup>();
        ExpectReference(Testing::OffscreenWindowTest::Shoot("card.png", 40),
                        "main-completion-card-" + orientation);

        ASSERT_TRUE(
            events->TapPath("Game/Canvas/Popups/LevelCompletionPopup/Preview/Card/Group/Popup/TapButton"));
        ExpectReference(Testing::OffscreenWindowTest::Shoot("panel.png", 60),
                        "main-completion-" + orientation);
        EXPECT_TRUE(log.Empty()) << log.Lines().front();
    }
};

TEST_F(ShippedOutcomeRender, ASummaryTheCardAndThePanelMatchTheirReferencesInPortrait) {
    Shoot(720, 1280, "portrait");
}

TEST_F(ShippedOutcomeRender, ASummaryTheCardAndThePanelMatchTheirReferencesInLandscape) {
    Shoot(1280, 720, "landscape");
}

}  // namespace
