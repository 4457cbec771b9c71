/*
 * Checks the tutorial hand's two animations, a pulse in one place and a press followed by a slide,
 * and that the provider finds the hand while it is inactive. The cases start an animation, step
 * time and read the hand's position, its scale and the number of active tweens. Both animations
 * loop until the hand is hidden or disabled, and either way of ending them must leave no tween
 * behind.
 */
#include "framework/tutorials/TutorialHand.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/tween/TweenEngine.h"
#include "engine/ui/RectTransform.h"
#include "framework/tutorials/TutorialUiComponentProvider.h"
#include "support/EngineTest.h"

namespace {

using Quillon::Tutorials::TutorialHand;

// The HUD's tutorial object with its mask and an inactive hand, in a started scene.
class TutorialHandTest : public Testing::EngineTest {
  protected:
    TutorialHandTest() {
        auto& root = scene->CreateRoot("Tutorial");
        provider = &root.AddComponent<Quillon::Tutorials::TutorialUiComponentProvider>();
        mask = &root.CreateChild("Mask").AddComponent<Engine::RectTransform>();
        auto& handObject = root.CreateChild("Hand");
        hand = &handObject.AddComponent<TutorialHand>();
        // The hand is off when the scene starts, so playing an animation has to switch it on.
        handObject.SetActive(false);
        scene->Start();
    }
    glm::vec3 Position() const { return hand->transform().Position(); }
    float Scale() const { return hand->transform().LocalScale().x; }

    Quillon::Tutorials::TutorialUiComponentProvider* provider = nullptr;
    Engine::RectTransform* mask = nullptr;
    TutorialHand* hand = nullptr;
    const glm::vec3 start{1, 2, 0};
    const glm::vec3 end{5, 2, 0};
};

TEST_F(TutorialHandTest, TheProviderFindsTheMaskAndTheInactiveHand) {
    EXPECT_EQ(provider->Mask(), mask);
    EXPECT_EQ(provider->Hand(), hand);
}

TEST_F(TutorialHandTest, APulseShowsTheHandWhereAskedAndGoesOnUntilHidden) {
    hand->PlayAnimation(start);
    EXPECT_TRUE(hand->gameObject().ActiveSelf());
    EXPECT_EQ(Position(), start);
    RunSeconds(0.1);
    EXPECT_LT(Scale(), 1.0f);
    RunSeconds(10.0);
    // After 10.1 s there is still exactly one tween: the pulse repeats without ending and without
    // piling up new tweens.
    EXPECT_EQ(Engine::TweenEngine::Instance().ActiveCount(), 1u);

    hand->Hide();
    EXPECT_FALSE(hand->gameObject().ActiveSelf());
    // Hiding in the middle of a pulse must put the full size back, or the next animation would
    // start from a shrunken hand.
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(Engine::TweenEngine::Instance().ActiveCount(), 0u);
}

TEST_F(TutorialHandTest, ASlidePressesMovesToTheEndAndStartsOverFromTheStart) {
    hand->PlayMovingAnimation(start, end);
    EXPECT_EQ(Position(), start);
    RunSeconds(0.5);
    // The press has shrunk the hand to 0.8 and it has not left the start yet.
    EXPECT_NEAR(Scale(), 0.8f, 1e-3f);
    RunSeconds(1.1);  // 1.6 s: slid, growing back
    EXPECT_LT(glm::distance(Position(), end), 1e-4f);
    // One pass takes 2.5 s, so this is 0.1 s into the second one, still in its press.
    RunSeconds(1.0);  // 2.6 s: the second pass has begun at the start
    EXPECT_LT(glm::distance(Position(), start), 1e-4f);
    RunSeconds(1.0);
    EXPECT_GT(Position().x, start.x);

    hand->gameObject().SetActive(false);  // disabling the hand kills the slide
    EXPECT_EQ(Engine::TweenEngine::Instance().ActiveCount(), 0u);
}

TEST_F(TutorialHandTest, ASlideFromAnObjectStartsEachPassWhereTheObjectIsThen) {
    auto& target = scene->CreateRoot("Target");
    target.transform().SetPosition(start);
    // Given a transform in place of a point, the hand reads the target's position anew as each
    // pass begins.
    hand->PlayMovingAnimation(target.transform(), end);
    EXPECT_EQ(Position(), start);
    RunSeconds(1.6);
    EXPECT_LT(glm::distance(Position(), end), 1e-4f);
    const glm::vec3 moved{-3, 0, 0};
    // The target moves while the first pass is finishing, so only the next pass may show the new
    // place.
    target.transform().SetPosition(moved);
    RunSeconds(1.0);  // the next pass began at 2.5 s from the target's new place
    EXPECT_LT(glm::distance(Position(), moved), 1e-4f);

    hand->Hide();
    // Longer than a whole 2.5 s pass, so a loop that had outlived Hide would have had time to
    // start again.
    RunSeconds(3.0);
    EXPECT_FALSE(hand->gameObject().ActiveSelf());
    EXPECT_EQ(Engine::TweenEngine::Instance().ActiveCount(), 0u);
}

}  // namespace
