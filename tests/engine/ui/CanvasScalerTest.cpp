/*
 * Checks how a canvas turns screen pixels into its own units. A scaler compares the screen size
 * with a reference resolution and yields one factor, which the canvas reports and divides the
 * screen by to get its rect. Screen is shared state that a test sets before it reads sizes, and
 * rect sizes follow a changed setting at the next frame.
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace {

using CanvasScaling = Testing::UiTest;

// The expected factor is (width / 1080)^(1 - match) * (height / 1920)^match. For 1536 x 2048 at
// 0.5 that is the square root of 1.4222 * 1.0667, or 1.2317. For 1920 x 1080 the ratios 1.7778 and
// 0.5625 cancel to 1, where a plain average would give 1.17. A match outside 0 to 1 is clamped:
// 1.5 acts as 1 and -1 as 0.
TEST_F(CanvasScaling, ScaleFactorBlendsWidthAndHeightRatiosInLogSpace) {
    struct Case {
        int width, height;
        float match;
        float expected;
    };
    // Reference 1080 x 1920 throughout.
    const Case cases[] = {
        {1080, 1920, 0.0f, 1.0f},    {1080, 1920, 1.0f, 1.0f},     {720, 1280, 0.0f, 0.6667f},
        {720, 1280, 1.0f, 0.6667f},  {1536, 2048, 0.0f, 1.4222f},  {1536, 2048, 1.0f, 1.0667f},
        {1536, 2048, 0.5f, 1.2317f}, {1920, 1080, 0.5f, 1.0f},     {1920, 1080, 0.0f, 1.7778f},
        {1536, 2048, 1.5f, 1.0667f}, {1536, 2048, -1.0f, 1.4222f},
    };
    auto& root = canvas();
    auto& scaler = root.AddComponent<Engine::CanvasScaler>();
    scaler.referenceResolution = {1080, 1920};
    const auto& canvasComponent = *root.GetComponent<Engine::Canvas>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        Engine::Screen::Set(c.width, c.height, 320.0f);
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFactor(), c.expected, 1e-3f);
        // The canvas reports the new factor at once, with no frame run in between.
        EXPECT_NEAR(canvasComponent.ScaleFactor(), c.expected, 1e-3f);
    }
}

TEST_F(CanvasScaling, TheRootCanvasCoversTheScreenInCanvasUnits) {
    Engine::Screen::Set(1536, 2048, 264.0f);
    auto& root = canvas();
    auto& scaler = root.AddComponent<Engine::CanvasScaler>();
    scaler.referenceResolution = {1080, 1920};
    scaler.matchWidthOrHeight = 1.0f;  // scale by the height: 2048 / 1920
    auto& nested = root.CreateChild("Nested");
    nested.AddComponent<Engine::Canvas>();
    scene->Start();

    auto& rect = *root.GetComponent<Engine::RectTransform>();
    // 1536 / 1.0667 gives a width of 1440 units. ScreenRect multiplies back, so it has to return
    // the full pixel size.
    EXPECT_NEAR(rect.GetRect().width, 1536.0f / (2048.0f / 1920.0f), 1e-2f);
    EXPECT_NEAR(rect.GetRect().height, 1920.0f, 1e-2f);
    const Engine::Rect screen = rect.ScreenRect();
    EXPECT_NEAR(screen.x, 0, 1e-2f);
    EXPECT_NEAR(screen.y, 0, 1e-2f);
    EXPECT_NEAR(screen.width, 1536, 1e-2f);
    EXPECT_NEAR(screen.height, 2048, 1e-2f);
    // The nested canvas has no scaler and takes over the root's factor.
    EXPECT_NEAR(nested.GetComponent<Engine::Canvas>()->ScaleFactor(), 2048.0f / 1920.0f, 1e-4f);

    // A change of the match shows at the next frame.
    scaler.matchWidthOrHeight = 0.0f;
    RunFrames(1);
    EXPECT_NEAR(rect.GetRect().width, 1080.0f, 1e-2f);
}

TEST_F(CanvasScaling, AnAnchoredPositionOfAPointerOverTheScaleFactorLandsUnderThePointer) {
    auto& root = canvas();
    root.GetComponent<Engine::Canvas>()->SetScaleFactor(2.0f);
    scene->Start();
    auto& hand = root.CreateChild("Hand").AddComponent<Engine::RectTransform>();
    // Both anchors at the lower left corner make the anchored position count from the same origin
    // as the pointer's pixels.
    hand.SetAnchorMin({0, 0});
    hand.SetAnchorMax({0, 0});
    const glm::vec2 pointer(400, 300);
    hand.SetAnchoredPosition(pointer / root.GetComponent<Engine::Canvas>()->ScaleFactor());
    EXPECT_EQ(hand.AnchoredPosition(), glm::vec2(200, 150));
    EXPECT_NEAR(hand.ScreenCenter().x, 400, 1e-3f);
    EXPECT_NEAR(hand.ScreenCenter().y, 300, 1e-3f);
}

TEST_F(CanvasScaling, AMissingReferenceResolutionScalesByOneAndIsReportedOnce) {
    auto& root = canvas();
    auto& scaler = root.AddComponent<Engine::CanvasScaler>();
    // A zero width leaves no ratio to compute, so the factor falls back to 1.
    scaler.referenceResolution = {0, 1920};
    EXPECT_EQ(scaler.ScaleFactor(), 1.0f);
    EXPECT_EQ(scaler.ScaleFactor(), 1.0f);
    // Two reads, one line: the message must not repeat with each query.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "CanvasScaler on 'Canvas' has no reference resolution");
}

}  // namespace
