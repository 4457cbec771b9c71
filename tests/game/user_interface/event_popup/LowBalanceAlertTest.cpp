/*
 * Checks that an alert shows its hint with the given text, flies it to the moving point and puts
 * the authored text and place back afterwards. The fixture builds the alert with its children and
 * then starts the scene; the test steps simulated time and reads the hint in between.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/user_interface/event_popup/LowBalanceAlert.h"
#include "support/PopupFixture.h"

namespace {

using Gameplay::UserInterface::LowBalanceAlert;

// An alert whose hint "Not enough!" starts at (0, 40) and flies to its "MovingPoint" at (0, 140).
class LowBalanceAlertTest : public Testing::PopupFixture {
  protected:
    LowBalanceAlertTest() {
        Engine::GameObject& object = box(*canvas, "Answer", {200, 200}, {240, 100});
        alert = &object.AddComponent<LowBalanceAlert>();
        Engine::GameObject& hint = object.CreateChild("Hint");
        hintRect = &Engine::RectTransform::Require(hint);
        hintRect->SetAnchoredPosition({0, 40});
        hintText = &hint.AddComponent<Engine::Text>();
        hintText->text = "Not enough!";
        Engine::RectTransform::Require(object.CreateChild("MovingPoint")).SetAnchoredPosition({0, 140});
        scene->Start();
    }

    bool HintShown() const { return hintText->gameObject().ActiveInHierarchy(); }

    LowBalanceAlert* alert = nullptr;
    Engine::RectTransform* hintRect = nullptr;
    Engine::Text* hintText = nullptr;
};

TEST_F(LowBalanceAlertTest, AHintFliesForOneAndThreeQuarterSecondsThenGetsItsAuthoredTextAndPlaceBack) {
    EXPECT_FALSE(HintShown());
    alert->Show("Save up first");
    EXPECT_TRUE(HintShown());
    EXPECT_EQ(hintText->text, "Save up first");
    RunSeconds(1.0);
    EXPECT_NEAR(hintRect->AnchoredPosition().y, 140.0f, 0.5f);

    alert->Show("Another text");  // one hint at a time: the flight is not restarted
    EXPECT_EQ(hintText->text, "Another text");
    // At 1.7 s the flight of 1.75 s is still running, and at 1.8 s it is over. Had the second
    // `Show` restarted it, the hint would stay up until 2.75 s.
    RunSeconds(0.7);
    EXPECT_TRUE(alert->IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(hintText->text, "Not enough!");

    alert->Show();
    EXPECT_EQ(hintRect->AnchoredPosition(), glm::vec2(0, 40));
}

}  // namespace
