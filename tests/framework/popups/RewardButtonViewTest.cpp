/*
 * Checks a pair of reward buttons, continue and x2: their look with and without an ad, the pulse
 * of the x2 button and what taps do. The fixture builds the widgets by hand and takes their look
 * from the "Reward.Fail" asset; a test passes that to Init before it uses the view, then reads the
 * widgets directly.
 */
#include <gtest/gtest.h>

#include "engine/tween/TweenEngine.h"
#include "engine/ui/Sprite.h"
#include "framework/popups/RewardButtonView.h"
#include "framework/services/static_data/RewardButtonDataConfig.h"
#include "support/PopupFixture.h"

namespace {

using Quillon::Popups::RewardButtonView;
using Quillon::Services::StaticData::RewardButtonDataConfig;

// The two buttons as authored: continue with its text, x2 with its two ad displays.
class RewardButtons : public Testing::PopupFixture {
  protected:
    RewardButtons() {
        Engine::GameObject& holder = box(*canvas, "Buttons", {0, 0}, {400, 200});
        Engine::GameObject& proceed = box(holder, "Button_Continue", {0, 0}, {200, 100});
        proceed.AddComponent<Engine::Image>();
        continueButton = &proceed.AddComponent<Engine::Button>();
        noThanks = &box(proceed, "Text", {0, 0}, {200, 100}).AddComponent<Engine::Text>();
        Engine::GameObject& x2 = box(holder, "Button_x2", {200, 0}, {200, 100});
        x2Image = &x2.AddComponent<Engine::Image>();
        x2Button = &x2.AddComponent<Engine::Button>();
        available = &x2.CreateChild("AvailableAdDisplay");
        unavailable = &x2.CreateChild("UnavailableAdDisplay");
        // Added after the children and before Start, so the buttons, the text and both displays
        // exist when the view starts.
        view = &holder.AddComponent<RewardButtonView>();
        scene->Start();
        // Gives null when the asset is missing or of another type, which the first test asserts
        // against.
        data = dynamic_cast<RewardButtonDataConfig*>(Engine::Resources::Assets().Find("Reward.Fail"));
    }

    RewardButtonView* view = nullptr;
    RewardButtonDataConfig* data = nullptr;
    Engine::Button* continueButton = nullptr;
    Engine::Button* x2Button = nullptr;
    Engine::Image* x2Image = nullptr;
    Engine::Text* noThanks = nullptr;
    Engine::GameObject* available = nullptr;
    Engine::GameObject* unavailable = nullptr;
};

TEST_F(RewardButtons, TheLookPairsAreReadInOppositeSensesForTheAdAvailability) {
    ASSERT_NE(data, nullptr);
    view->Init(data).UpdateButtonState(true);
    EXPECT_TRUE(available->ActiveSelf());
    EXPECT_FALSE(unavailable->ActiveSelf());
    EXPECT_EQ(noThanks->text, "Skip");
    EXPECT_EQ(noThanks->fontSize, 28.0f);
    EXPECT_EQ(x2Image->sprite, data->ButtonX2Sprite().Active());

    view->UpdateButtonState(false);
    EXPECT_FALSE(available->ActiveSelf());
    EXPECT_TRUE(unavailable->ActiveSelf());
    EXPECT_EQ(noThanks->text, "No, thanks");
    EXPECT_EQ(noThanks->fontSize, 36.0f);
    EXPECT_EQ(x2Image->sprite, data->ButtonX2Sprite().Passive());
    EXPECT_TRUE(log.Empty());
}

// Interactable alone leaves the scale at 1; the pulse needs the second flag too.
TEST_F(RewardButtons, ThePulseRunsOnlyWhileBothAreAskedAndStopsBackAtScaleOne) {
    view->Init(data).SetInteractable(true, false);
    EXPECT_TRUE(continueButton->interactable);
    EXPECT_TRUE(x2Button->interactable);
    RunSeconds(0.3);
    EXPECT_EQ(x2Button->transform().LocalScale(), glm::vec3(1.0f));

    view->SetInteractable(true, true);
    RunSeconds(0.3);
    EXPECT_NE(x2Button->transform().LocalScale(), glm::vec3(1.0f));
    RunSeconds(5.0);
    // After 5.3 seconds a pulse of limited length could have ended. The count of exactly one also
    // shows that no second tween was started.
    EXPECT_EQ(Engine::TweenEngine::Instance().ActiveCount(), 1u);  // endless

    // Updating the look also ends the pulse and restores the scale. The check 0.3 seconds later
    // shows that no tween still moves it.
    view->UpdateButtonState(false);
    EXPECT_EQ(x2Button->transform().LocalScale(), glm::vec3(1.0f));
    RunSeconds(0.3);
    EXPECT_EQ(x2Button->transform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(RewardButtons, BoundActionsRunOnTaps) {
    int continued = 0, multiplied = 0;
    view->Init(data).BindButtons([&] { ++continued; }, [&] { ++multiplied; });
    // Bound after the real actions, so the final counts of 1 and 2 show that a null pair neither
    // replaces them nor gets called.
    view->BindButtons(nullptr, nullptr);  // adds nothing
    EXPECT_TRUE(tap(*continueButton));
    EXPECT_TRUE(tap(*x2Button));
    EXPECT_TRUE(tap(*x2Button));
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(multiplied, 2);
}

}  // namespace
