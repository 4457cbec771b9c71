/*
 * Checks that the overlay scene is wired together: the provider finds its parts in the hierarchy,
 * and the user interface service reaches the same parts. Scene, provider, service, event system
 * and captured log come from OverlayFixture. The first case compares what the provider returns
 * with objects looked up by scene path; the second acts through the service and looks for the
 * effect on the scene's own objects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/popups/settings/PopupSettings.h"
#include "framework/services/collectables/CollectableWalletComponentProvider.h"
#include "framework/services/user_interface/CanvasProvider.h"
#include "framework/services/user_interface/HudComponentProvider.h"
#include "framework/services/user_interface/IHudService.h"
#include "framework/services/user_interface/IPopupService.h"
#include "framework/services/user_interface/LevelDisplay.h"
#include "framework/services/user_interface/PopupComponentProvider.h"
#include "framework/services/user_interface/SettingsButtonComponent.h"
#include "framework/services/user_interface/TransitionCurtain.h"
#include "framework/tutorials/TutorialUiComponentProvider.h"
#include "game/user_interface/EventCounterComponent.h"
#include "game/user_interface/start_popup/PopupStart.h"
#include "support/OverlayFixture.h"

namespace {

using Gameplay::UserInterface::StartPopup::PopupStart;
using Quillon::Popups::PopupBase;
using Quillon::Services::Collectables::eResource;
using namespace Quillon::Services::UserInterface;

using Overlay = Testing::OverlayFixture;

TEST_F(Overlay, TheProvidersFindTheirPartsWhenTheSceneIsBuilt) {
    // The provider is dereferenced throughout the case, so a null one has to end it here; EXPECT
    // would carry on and crash.
    ASSERT_NE(provider, nullptr);
    // The message after << is evaluated only when the check fails, that is when the log holds a
    // line, so front() does not run on an empty list.
    EXPECT_TRUE(log.Empty()) << log.Lines().front();

    ASSERT_NE(provider->CanvasProvider(), nullptr);
    EXPECT_NE(provider->CanvasProvider()->Canvas(), nullptr);
    EXPECT_NE(provider->CanvasProvider()->Scaler(), nullptr);

    const IHudComponentProvider* hud = provider->HudComponentProvider();
    ASSERT_NE(hud, nullptr);
    // Pointers are compared, so a second component of the same class elsewhere in the scene would
    // not pass.
    EXPECT_EQ(hud->LevelDisplay(), scene->Find("Canvas/Hud/LevelDisplay")->GetComponent<Engine::Text>());
    EXPECT_EQ(hud->SettingsButtonComponent(),
              scene->Find("Canvas/Hud/SettingsButton")->GetComponent<SettingsButtonComponent>());
    EXPECT_NE(hud->EventCounterComponent(), nullptr);
    EXPECT_NE(hud->TutorialComponentProvider(), nullptr);

    ASSERT_NE(provider->PopupComponentProvider(), nullptr);
    const std::vector<PopupBase*> popups = provider->PopupComponentProvider()->Popups();
    // The size is asserted before indexes 0 and 1 are used. The order matters too: the start popup
    // comes first, the settings second, and dynamic_cast is needed because the list holds base
    // pointers.
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_NE(dynamic_cast<PopupStart*>(popups[0]), nullptr);
    EXPECT_NE(dynamic_cast<Quillon::Popups::Settings::PopupSettings*>(popups[1]), nullptr);

    EXPECT_EQ(provider->TransitionCurtain(),
              scene->Find("Canvas/Curtain")->GetComponent<TransitionCurtain>());
    EXPECT_EQ(provider->HappinessComponent(), nullptr);  // the fixture has no happiness meter
    ASSERT_EQ(provider->CollectableWalletComponentProviders().size(), 1u);
    EXPECT_EQ(provider->CollectableWalletComponentProviders()[0]->CollectableType(),
              eResource::PlayerEarnings);
}

TEST_F(Overlay, TheServiceReachesThePopupsTheHudAndTheCurtain) {
    ASSERT_NE(ui, nullptr);
    // The service must hand on the provider's own objects, not others it found for itself.
    EXPECT_EQ(ui->CanvasProvider(), provider->CanvasProvider());
    EXPECT_EQ(ui->TransitionCurtain(), provider->TransitionCurtain());

    ui->PopupService().Open<PopupStart>();
    // The label is read right after Open, with no time stepped, so the text has to be set by the
    // opening itself and not by a later frame.
    EXPECT_EQ(scene->Find("Canvas/Popups/PopupStart/Group/Label")->GetComponent<Engine::Text>()->text,
              "Watch out!");
    // The play button must take a tap at once as well, before any time has been stepped.
    EXPECT_TRUE(events.TapPath("Canvas/Popups/PopupStart/Group/ButtonPlay"));

    // LevelDisplay is the HUD element's class here, while the provider's LevelDisplay() returns
    // the Engine::Text that the element writes to.
    auto* level = ui->HudService().GetElement<LevelDisplay>();
    ASSERT_NE(level, nullptr);
    level->UpdateLevel(1);
    level->SetActive(true);
    Engine::GameObject* text = scene->Find("Canvas/Hud/LevelDisplay");
    // ActiveInHierarchy also requires the parents to be active, so a hidden Hud object would fail
    // this.
    EXPECT_TRUE(text->ActiveInHierarchy());
    EXPECT_EQ(text->GetComponent<Engine::Text>()->text, "Level 1");
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

}  // namespace
