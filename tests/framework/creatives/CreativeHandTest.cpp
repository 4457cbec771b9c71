/*
 * Simulates mouse and keyboard and checks where a CreativeHand lies and which of its two images is
 * on. Input set on Engine::Input is seen by the hand in the next frame, so the Key and Button
 * helpers run one frame each, while a direct call leaves the frame to the test. Shown turns the
 * images' own switches into a short string for the expectations.
 */
#include "framework/creatives/CreativeHand.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/UiTest.h"

namespace {

using Utilities::Creatives::CreativeHand;

// A hand under a canvas of scale factor 2, its two images switched off as authored.
class Hand : public Testing::UiTest {
  protected:
    Hand() {
        auto& root = canvas();
        root.GetComponent<Engine::Canvas>()->SetScaleFactor(2.0f);
        auto& object = root.CreateChild("CreativeHand");
        box(object, {0, 0}, {96, 96});
        defaultImage = &image(object, "Default", {0, 0}, {96, 96});
        clickedImage = &image(object, "Clicked", {0, 0}, {96, 96});
        defaultImage->SetActive(false);
        clickedImage->SetActive(false);
        hand = &object.AddComponent<CreativeHand>();
        // Started last, with the component and both images in place, so start-up meets the
        // finished hierarchy.
        scene->Start();
    }

    void Frame() { loop->RunFrame(); }
    void Key(int key) {
        Engine::Input::PressKey(key);
        Frame();
    }
    void Button(bool down) {
        Engine::Input::SetMouseButton(0, down);
        Frame();
    }
    // "D" for the default image on, "C" for the clicked one, "-" for neither.
    std::string Shown() const {
        std::string s;
        if (defaultImage->ActiveSelf()) s += "D";
        if (clickedImage->ActiveSelf()) s += "C";
        return s.empty() ? "-" : s;
    }

    Engine::GameObject* defaultImage = nullptr;
    Engine::GameObject* clickedImage = nullptr;
    CreativeHand* hand = nullptr;
};

TEST_F(Hand, FollowsThePointerInCanvasUnitsShownOrNot) {
    Engine::Input::SetMousePosition({400, 300});
    Frame();
    // The position is in screen pixels divided by the scale factor: 400 / 2 = 200 and 300 / 2 =
    // 150.
    EXPECT_EQ(Engine::RectTransform::Require(hand->gameObject()).AnchoredPosition(), glm::vec2(200, 150));
    EXPECT_FALSE(hand->IsShown());
    Engine::Input::SetMousePosition({10, 20});
    Key('S');
    EXPECT_EQ(Engine::RectTransform::Require(hand->gameObject()).AnchoredPosition(), glm::vec2(5, 10));
}

TEST_F(Hand, SShowsItHHidesItAndWhileShownAPressShowsTheClickedHand) {
    Button(true);
    Button(false);
    EXPECT_EQ(Shown(), "-") << "hidden: a press changes no image";

    Key('S');
    EXPECT_TRUE(hand->IsShown());
    EXPECT_EQ(Shown(), "D");
    Button(true);
    EXPECT_EQ(Shown(), "C");
    Frame();
    EXPECT_EQ(Shown(), "C") << "while held";
    Button(false);
    EXPECT_EQ(Shown(), "D");

    Button(true);
    Key('H');
    EXPECT_FALSE(hand->IsShown());
    EXPECT_EQ(Shown(), "-") << "H switches off the image that is on";
    Button(false);
    EXPECT_EQ(Shown(), "-");
}

TEST_F(Hand, SAndHInOneFrameLeaveItHidden) {
    // Both keys go down before one shared frame; Key would run a frame after each and the hand
    // would meet them in turn.
    Engine::Input::PressKey('S');
    Engine::Input::PressKey('H');
    Frame();
    EXPECT_FALSE(hand->IsShown());
    EXPECT_EQ(Shown(), "-");
    Button(true);
    EXPECT_EQ(Shown(), "-");
}

}  // namespace
