/*
 * Plays the click animation on a button's transform and samples its scale as simulated time
 * passes. The animation takes 0.1 s to shrink to 0.95 and then bounces back to 1, ending 0.35 s
 * after it starts. The tests advance time with RunSeconds and tell the end of the sequence from
 * its OnComplete callback.
 */
#include "framework/extensions/ButtonAnimationExtension.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace {

using Quillon::Extensions::ButtonAnimationExtension;

class ClickAnimation : public Testing::EngineTest {
  protected:
    ClickAnimation() : button(scene->CreateRoot("Button")) { scene->Start(); }
    float scale() const { return button.transform().LocalScale().x; }
    Engine::GameObject& button;
};

TEST_F(ClickAnimation, ShrinksLinearlyToAnAbsoluteScaleThenBouncesBackToOne) {
    // Starting from 2 shows that 0.95 is a fixed target: a factor of the current scale would end
    // at 1.9.
    button.transform().SetLocalScale(glm::vec3(2.0f));
    bool completed = false;
    ButtonAnimationExtension::ClickAnimation(button.transform()).OnComplete([&] { completed = true; });
    RunSeconds(0.05);
    EXPECT_NEAR(scale(), 1.475f, 0.02f);  // half way from 2 to 0.95
    RunSeconds(0.05);
    EXPECT_NEAR(scale(), 0.95f, 1e-4f);
    RunSeconds(0.2);
    // Only 0.3 s have passed here, so the bounce is still running.
    EXPECT_FALSE(completed);
    EXPECT_GT(scale(), 0.95f);
    RunSeconds(0.1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(button.transform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(ClickAnimation, TwoQuickClicksRunTwoSequencesToTheirEnds) {
    int completed = 0;
    ButtonAnimationExtension::ClickAnimation(button.transform()).OnComplete([&] { ++completed; });
    RunSeconds(0.05);
    ButtonAnimationExtension::ClickAnimation(button.transform()).OnComplete([&] { ++completed; });
    RunSeconds(0.3);  // the first ends at 0.35 s, the second at 0.4 s
    EXPECT_EQ(completed, 1);
    RunSeconds(0.1);
    EXPECT_EQ(completed, 2);
    // Both sequences write the same scale while they overlap, yet the button must not be left at a
    // value in between.
    EXPECT_EQ(button.transform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(ClickAnimation, KillingTheTransformsTweensStopsTheScaleButNotTheSequence) {
    bool completed = false;
    ButtonAnimationExtension::ClickAnimation(button.transform()).OnComplete([&] { completed = true; });
    RunSeconds(0.05);
    // The kill is addressed to the transform, so it takes the scale tweens. The sequence around
    // them keeps its own time and still reports its end.
    Engine::Tweens::Kill(&button.transform());
    const float stopped = scale();
    RunSeconds(0.5);
    EXPECT_EQ(scale(), stopped);
    EXPECT_TRUE(completed);
}

}  // namespace
