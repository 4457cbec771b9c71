#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/popups/PopupBase.h"
#include "framework/popups/fail_with_continue/PopupFailContinuable.h"
#include "framework/popups/settings/PopupSettings.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/user_interface/IPopupService.h"
#include "framework/services/user_interface/IUserInterfaceService.h"
#include "game/user_interface/caution/CautionPopup.h"
#include "game/user_interface/info_popups/OutcomeSummaryPopup.h"
#include "game/user_interface/info_popups/WelcomePopup.h"
#include "game/user_interface/level_outcomes/completion/LevelCompletionPopup.h"
#include "game/user_interface/level_outcomes/fail/LevelFailPopup.h"
#include "game/user_interface/start_popup/PopupStart.h"
#include "support/MainSceneTest.h"

namespace {

using Quillon::Services::UserInterface::IUserInterfaceService;

// The shipped scene as the executable builds it.
class ShippedOverlay : public Testing::MainSceneTest {
  protected:
    // The popup of class T as the popup service finds it, with the canvas group its view fades.
    template <class T>
    bool HasPopup() {
        auto* ui = Locator().GetSingle<IUserInterfaceService>();
        T* popup = ui ? ui->PopupService().Peek<T>() : nullptr;
        const Engine::GameObject* group = popup ? popup->gameObject().FindChild("Group") : nullptr;
        return group && group->GetComponent<Engine::CanvasGroup>();
    }
};

// The level loop reaches the outcome popups only once a level can end, so their absence would go unseen.
TEST_F(ShippedOverlay, HoldsEveryPopupTheStatesOpenAndTheSettingsPopupTheHudFollows) {
    EXPECT_TRUE(HasPopup<Gameplay::UserInterface::StartPopup::PopupStart>());
    EXPECT_TRUE(HasPopup<Gameplay::UserInterface::LevelOutcomes::Completion::LevelCompletionPopup>());
    EXPECT_TRUE(HasPopup<Gameplay::UserInterface::LevelOutcomes::Fail::LevelFailPopup>());
    EXPECT_TRUE(HasPopup<Quillon::Popups::Settings::PopupSettings>());
    EXPECT_TRUE(HasPopup<Quillon::Popups::FailWithContinue::PopupFailContinuable>());
    EXPECT_TRUE(HasPopup<Gameplay::UserInterface::InfoPopups::WelcomePopup>());
    EXPECT_TRUE(HasPopup<Gameplay::UserInterface::Caution::CautionPopup>());
    EXPECT_TRUE(HasPopup<Gameplay::UserInterface::InfoPopups::OutcomeSummaryPopup>());
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

}  // namespace
