/*
 * Checks values that graphics and sprites derive or restrict: alpha inherited through groups, the
 * fill amount's range, and which sprite file paths survive loading. The tests read results
 * directly, without starting the scene or running a frame.
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Sprite.h"

namespace {

using Graphics = Testing::UiTest;

TEST_F(Graphics, NestedGroupsMultiplyTheAlphaAndADisabledGroupCountsForNothing) {
    auto& root = canvas();
    root.AddComponent<Engine::CanvasGroup>().alpha = 0.5f;
    auto& panel = image(root, "Panel", {0, 0}, {10, 10});
    auto& inner = panel.AddComponent<Engine::CanvasGroup>();
    inner.alpha = 0.5f;
    // A reference to the image's own colour, so setting its alpha changes the graphic itself.
    auto& icon = image(panel, "Icon", {0, 0}, {10, 10}).GetComponent<Engine::Image>()->color;
    icon.a = 0.8f;
    auto& graphic = *panel.FindChild("Icon")->GetComponent<Engine::Image>();
    // Both groups and the colour multiply: 0.5 * 0.5 * 0.8 = 0.2. With the inner group disabled,
    // 0.5 * 0.8 = 0.4 remains.
    EXPECT_FLOAT_EQ(graphic.EffectiveAlpha(), 0.2f);
    inner.SetEnabled(false);
    EXPECT_FLOAT_EQ(graphic.EffectiveAlpha(), 0.4f);
}

TEST_F(Graphics, FillAmountIsClampedAndSetAlphaKeepsTheColour) {
    auto& root = canvas();
    auto& img = *image(root, "Fade", {0, 0}, {10, 10}).GetComponent<Engine::Image>();
    img.SetFillAmount(1.5f);
    EXPECT_EQ(img.FillAmount(), 1.0f);
    img.SetFillAmount(-0.5f);
    EXPECT_EQ(img.FillAmount(), 0.0f);
    img.color = {0.1f, 0.2f, 0.3f, 1.0f};
    img.SetAlpha(0.0f);
    EXPECT_EQ(img.color, glm::vec4(0.1f, 0.2f, 0.3f, 0.0f));
}

TEST_F(Graphics, ASpriteFileMustStayInsideTheArtFolder) {
    struct Case {
        const char* file;
        const char* kept;
    };
    const Case cases[] = {
        {"Icons/Heart.png", "Icons/Heart.png"}, {"", ""}, {"../secret.png", ""}, {"/etc/x.png", ""}};
    for (const Case& c : cases) {
        Engine::Sprite sprite;
        sprite.SetId("Heart");
        sprite.file = c.file;
        sprite.OnAfterLoad();
        EXPECT_EQ(sprite.file, c.kept) << c.file;
    }
    // Four files give two log lines: a path that is refused is cleared and reported, while an
    // empty one stays empty silently.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0], "Sprite 'Heart': file '../secret.png' is outside the Art folder");
}

}  // namespace
