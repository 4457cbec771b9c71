#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/ui/EventSystem.h"
#include "framework/infrastructure/EntryPoint.h"
#include "framework/popups/fail_with_continue/PopupFailContinuable.h"
#include "framework/popups/settings/PopupSettings.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/user_interface/IPopupService.h"
#include "framework/services/user_interface/IUserInterfaceService.h"
#include "support/ImageCompare.h"
#include "support/OffscreenWindowTest.h"

namespace {

using Quillon::Popups::FailWithContinue::PopupFailContinuable;
using Quillon::Popups::Settings::PopupSettings;

const Testing::ImageTolerance kTolerance{24, 0.0001};

// The shipped scene in an offscreen window, its start popup closed. The settings popup and the
// fail-with-continue popup are opened over the venue straight through the popup service, since play
// never opens them: the settings popup fully open with its three switches on, the fail-with-continue
// popup 1.5 s into its countdown (the fade-in, then one second counted).
class ShippedPopupsRender : public Testing::OffscreenWindowTest {
  protected:
    void Shoot(int width, int height, const std::string& orientation) {
        Engine::Resources::SetContentRoot(WEDDING_SOURCE_CONTENT_DIR);
        ASSERT_TRUE(Engine::SceneLoader::LoadMain(*scene));
        ASSERT_TRUE(Open(width, height)) << (log.Empty() ? "" : log.Lines().front());
        auto* entry = scene->FindObjectOfType<Quillon::Infrastructure::EntryPoint>();
        ASSERT_TRUE(entry && !entry->StartupFailed());
        RunSeconds(1.5);
        auto& popups = entry->Locator()
                           ->GetSingle<Quillon::Services::UserInterface::IUserInterfaceService>()
                           ->PopupService();

        popups.CloseOpened(true);
        popups.Open<PopupSettings>();
        expectReference(Testing::OffscreenWindowTest::Shoot("settings.png", 40),
                        "main-settings-" + orientation);
        popups.Close<PopupSettings>(true);

        popups.Open<PopupFailContinuable>();
        expectReference(Testing::OffscreenWindowTest::Shoot("fail-continue.png", 90),
                        "main-fail-continue-" + orientation);
        EXPECT_TRUE(log.Empty()) << log.Lines().front();
    }

    void expectReference(const std::string& picture, const std::string& name) {
        SCOPED_TRACE(name);
        const auto comparison = Testing::ComparePng(picture, Reference(name + ".png"), kTolerance);
        EXPECT_TRUE(comparison.matches) << comparison.message;
    }
};

TEST_F(ShippedPopupsRender, TheSettingsAndFailWithContinuePopupsMatchTheirReferencesInPortrait) {
    Shoot(720, 1280, "portrait");
}

TEST_F(ShippedPopupsRender, TheSettingsAndFailWithContinuePopupsMatchTheirReferencesInLandscape) {
    Shoot(1280, 720, "landscape");
}

}  // namespace
