#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "framework/infrastructure/EntryPoint.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/user_interface/IPopupService.h"
#include "framework/services/user_interface/IUserInterfaceService.h"
#include "game/user_interface/info_popups/IOutcomeSummaryPresenter.h"
#include "game/user_interface/info_popups/OutcomeSummaryPopup.h"
#include "game/user_interface/level_outcomes/completion/LevelCompletionPopup.h"
#include "support/ImageCompare.h"
#include "support/OffscreenWindowTest.h"

namespace {

using Gameplay::UserInterface::InfoPopups::OutcomeSummaryData;
using Gameplay::UserInterface::InfoPopups::OutcomeSummaryPopup;
using Gameplay::UserInterface::LevelOutcomes::Completion::LevelCompletionPopup;
using Quillon::Services::Collectables::eResource;

const Testing::ImageTolerance kTolerance{24, 0.0001};

// The shipped scene in an offscreen window, its first level started with Play. A summary of a fixed outcome
// is shown over it, then the completion popup is opened straight away, the way the completion state opens
// it, so its pictures show the readout of a level that has just begun: its whole budget and its starting
// happiness, on the card and then on the panel.
class ShippedOutcomeRender : public Testing::OffscreenWindowTest {
  protected:
    void Shoot(int width, int height, const std::string& orientation) {
        Engine::Resources::SetContentRoot(WEDDING_SOURCE_CONTENT_DIR);
        ASSERT_TRUE(Engine::SceneLoader::LoadMain(*scene));
        events = std::make_unique<Engine::EventSystem>(*scene);
        loop->SetInputPhase([this] { events->ProcessInput(); });
        ASSERT_TRUE(Open(width, height)) << (log.Empty() ? "" : log.Lines().front());
        auto* entry = scene->FindObjectOfType<Quillon::Infrastructure::EntryPoint>();
        ASSERT_TRUE(entry && !entry->StartupFailed());
        RunSeconds(1.5);
        ASSERT_TRUE(events->TapPath("Game/Canvas/Popups/PopupStart/Group/Popup/ButtonPlay"));
        RunSeconds(1.0);

        auto& popups = entry->Locator()
                           ->GetSingle<Quillon::Services::UserInterface::IUserInterfaceService>()
                           ->PopupService();
        popups.CloseOpened(true);

        OutcomeSummaryData::ResourceTable changes;
        changes[eResource::Happiness] = 2;
        changes[eResource::EventBudget] = -40;
        const OutcomeSummaryData summary(
            "The Cake", "The cake arrives in one piece. The goat eyes it, and so does Granny.", nullptr,
            changes, true);
        popups.OpenWithAction<OutcomeSummaryPopup>(
            [&](OutcomeSummaryPopup& popup) { popup.Presenter()->Setup(summary, nullptr); });
        expectReference(Testing::OffscreenWindowTest::Shoot("summary.png", 40),
                        "main-summary-" + orientation);
        popups.CloseOpened(true);

        popups.Open<LevelCompletionPopup>();
        expectReference(Testing::OffscreenWindowTest::Shoot("card.png", 40),
                        "main-completion-card-" + orientation);

        ASSERT_TRUE(
            events->TapPath("Game/Canvas/Popups/LevelCompletionPopup/Preview/Card/Group/Popup/TapButton"));
        expectReference(Testing::OffscreenWindowTest::Shoot("panel.png", 60),
                        "main-completion-" + orientation);
        EXPECT_TRUE(log.Empty()) << log.Lines().front();
    }

    void expectReference(const std::string& picture, const std::string& name) {
        SCOPED_TRACE(name);
        const auto comparison = Testing::ComparePng(picture, Reference(name + ".png"), kTolerance);
        EXPECT_TRUE(comparison.matches) << comparison.message;
    }

    std::unique_ptr<Engine::EventSystem> events;
};

TEST_F(ShippedOutcomeRender, ASummaryTheCardAndThePanelMatchTheirReferencesInPortrait) {
    Shoot(720, 1280, "portrait");
}

TEST_F(ShippedOutcomeRender, ASummaryTheCardAndThePanelMatchTheirReferencesInLandscape) {
    Shoot(1280, 720, "landscape");
}

}  // namespace
