/*
 * Checks the curtain that blacks out the screen around a reset: it fades its image in, runs a
 * callback at full black and fades out again, 0.35 s for either fade. The fixture builds the
 * curtain with its image on a child object; the cases start the scene, drive the curtain, step
 * time with RunSeconds and read the image's alpha and active flag. The last case adds a popup
 * service, since its fades share one tween engine with the curtain's.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/TweenEngine.h"
#include "framework/services/user_interface/PopupService.h"
#include "framework/services/user_interface/TransitionCurtain.h"
#include "support/PopupFixture.h"
#include "support/ProbePopup.h"

namespace {

using Quillon::Services::UserInterface::TransitionCurtain;

// One step of time. Checks near the end of a fade keep at least this much distance from it, so
// that rounding to whole steps cannot tip them.
constexpr double frame = 1.0 / 60;

// The curtain as authored: its black image on an inactive child.
class Curtain : public Testing::PopupFixture {
  protected:
    Curtain() {
        Engine::GameObject& object = canvas->CreateChild("Curtain");
        stretch(object);
        curtain = &object.AddComponent<TransitionCurtain>();
        Engine::GameObject& background = object.CreateChild("Background");
        stretch(background);
        image = &background.AddComponent<Engine::Image>();
        image->color = {0, 0, 0, 1};
        background.SetActive(false);
    }

    bool shown() const { return image->gameObject().ActiveSelf(); }

    TransitionCurtain* curtain = nullptr;
    Engine::Image* image = nullptr;
};

TEST_F(Curtain, ATransitionBlacksOutInItsTimeRunsTheResetThenClearsInTheSameTime) {
    scene->Start();
    std::vector<float> alphaWhenBlack;
    curtain->Transition([&] { alphaWhenBlack.push_back(image->color.a); });
    EXPECT_TRUE(shown());
    // The image is shown at once but transparent: the fade starts from alpha 0 although the image
    // was authored with alpha 1.
    EXPECT_EQ(image->color.a, 0.0f);

    RunSeconds(0.35 - 2 * frame);
    EXPECT_TRUE(alphaWhenBlack.empty());
    // Time goes from two frames before 0.35 s to one frame after it, and the callback runs in
    // between, seeing alpha 1.
    RunSeconds(2 * frame + frame);
    EXPECT_EQ(alphaWhenBlack, std::vector<float>{1.0f});
    EXPECT_TRUE(shown());

    // This ends two frames short of 0.70 s, with the image still faintly there; the three frames
    // after it pass the end of the fade out.
    RunSeconds(0.35 - 3 * frame);
    EXPECT_TRUE(shown());
    EXPECT_GT(image->color.a, 0.0f);
    RunSeconds(3 * frame);
    EXPECT_FALSE(shown());
    EXPECT_EQ(image->color.a, 0.0f);
    EXPECT_EQ(image->color.r, 0.0f);  // the colour is kept
}

TEST_F(Curtain, BlackAtOnceAndClearedWhenTheGameIsReady) {
    scene->Start();
    curtain->MakeBlack();
    EXPECT_TRUE(shown());
    EXPECT_EQ(image->color, glm::vec4(0, 0, 0, 1));
    curtain->FadeOut();
    RunSeconds(0.35 - frame);
    EXPECT_TRUE(shown());
    RunSeconds(2 * frame);
    EXPECT_FALSE(shown());
    EXPECT_EQ(image->color.a, 0.0f);

    // Without a callback a transition still goes black and clears.
    curtain->Transition(nullptr);
    RunSeconds(0.35 + frame);
    EXPECT_TRUE(shown());
    // Black was reached a moment ago and the clearing has just begun, so alpha is still high.
    EXPECT_GT(image->color.a, 0.5f);
    RunSeconds(0.35 + frame);
    EXPECT_FALSE(shown());
}

TEST_F(Curtain, ASecondTransitionRunsItsOwnFadesAndEachCallbackOnce) {
    scene->Start();
    int first = 0, second = 0;
    curtain->Transition([&] { ++first; });
    // 0.2 s lies inside the first fade in, so the second transition arrives before the first
    // callback has run. Neither callback may be lost or run twice.
    RunSeconds(0.2);
    curtain->Transition([&] { ++second; });
    RunSeconds(2.0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(shown());
}

// The reset kills every tween from inside the curtain's own fade, then opens the next popup: the curtain
// must still clear and the popup still fade in, or the screen would stay black.
TEST_F(Curtain, FadesMadeAfterAKillAllInsideTheBlackInstantRunToTheirEnd) {
    Engine::GameObject& popupObject_ =
        popupObject<PopupTesting::ProbePopup, PopupTesting::ProbeView>("Probe");
    auto* popup = popupObject_.GetComponent<PopupTesting::ProbePopup>();
    scene->Start();
    Quillon::Services::UserInterface::PopupService popups(locator, {popup});

    bool reset = false;
    curtain->Transition([&] {
        // This runs inside the tween step that finished the fade in. The curtain's fade out and
        // the popup's fade in survive only because they are created after the kill.
        Engine::TweenEngine::Instance().KillAll();
        popups.Open<PopupTesting::ProbePopup>();
        reset = true;
    });
    RunSeconds(0.35 + frame);
    ASSERT_TRUE(reset);
    // Long enough for the slower of the two: the curtain clears in 0.35 s, the popup takes 0.5 s.
    RunSeconds(0.5 + frame);
    EXPECT_FALSE(shown());
    EXPECT_EQ(image->color.a, 0.0f);
    EXPECT_EQ(groupOf(popupObject_).alpha, 1.0f);
    EXPECT_TRUE(groupOf(popupObject_).interactable);
}

}  // namespace
