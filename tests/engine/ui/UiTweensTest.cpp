/*
 * Runs tweens on one UI panel and checks the values they leave on its components. A table takes
 * the plain shortcuts through the same steps: prepare a start value, create the tween, look
 * halfway and past the end, then prepare again and kill it before a frame runs. Two further tests
 * cover punches, which return to their start, and a slider whose range is narrower than its
 * tween's target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "UiTest.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"

namespace {

using Engine::Ease;
using Engine::Tween;

// One panel carries all the components under test, so tweens with different targets share an
// object. The image helper has to leave an Image and a RectTransform on the panel, because the
// constructor dereferences both lookups. The scene starts after the last component is added.
class UiTweens : public Testing::UiTest {
  protected:
    UiTweens()
        : root(canvas()),
          panel(image(root, "Panel", {0, 0}, {100, 100})),
          group(panel.AddComponent<Engine::CanvasGroup>()),
          img(*panel.GetComponent<Engine::Image>()),
          rect(*panel.GetComponent<Engine::RectTransform>()),
          slider(panel.AddComponent<Engine::Slider>()) {
        scene->Start();
    }
    // References are bound in this order, so root must stay ahead of panel, and panel ahead of the
    // components taken from it.
    Engine::GameObject& root;
    Engine::GameObject& panel;
    Engine::CanvasGroup& group;
    Engine::Image& img;
    Engine::RectTransform& rect;
    Engine::Slider& slider;
};

TEST_F(UiTweens, EachShortcutMovesItsValueFromWhereItStartsToTheEnd) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::function<Tween()> make;
        std::function<glm::vec4()> read;
        glm::vec4 middle, end;
        // What Kill is given. The anchored position and scale cases name the object's transform,
        // not the RectTransform passed to the shortcut.
        const void* target;
    };
    const Case cases[] = {
        {"group fade", [&] { group.alpha = 0; }, [&] { return Engine::Tweens::Fade(group, 1, 1); },
         [&] { return glm::vec4(group.alpha); }, glm::vec4(0.5f), glm::vec4(1), &group},
        {"graphic fade keeps the colour",
         [&] {
             img.color = {0.2f, 0.4f, 0.6f, 1};
         },
         [&] { return Engine::Tweens::Fade(img, 0, 1); },
         [&] { return img.color; },
         {0.2f, 0.4f, 0.6f, 0.5f},
         {0.2f, 0.4f, 0.6f, 0},
         &img},
        {"colour",
         [&] {
             img.color = {0, 0, 0, 1};
         },
         [&] {
             return Engine::Tweens::Color(img, {1, 1, 1, 1}, 1);
         },
         [&] { return img.color; },
         {0.5f, 0.5f, 0.5f, 1},
         {1, 1, 1, 1},
         &img},
        {"fill amount", [&] { img.SetFillAmount(0); }, [&] { return Engine::Tweens::FillAmount(img, 1, 1); },
         [&] { return glm::vec4(img.FillAmount()); }, glm::vec4(0.5f), glm::vec4(1), &img},
        {"anchored position",
         [&] {
             rect.SetAnchoredPosition({10, 10});
         },
         [&] {
             return Engine::Tweens::AnchorPos(rect, {30, -10}, 1);
         },
         [&] { return glm::vec4(rect.AnchoredPosition(), 0, 0); },
         {20, 0, 0, 0},
         {30, -10, 0, 0},
         &rect.transform()},
        {"a relative move adds to the start",
         [&] {
             rect.SetAnchoredPosition({10, 10});
         },
         [&] {
             // {100, 0} is added to {10, 10}, so the end is {110, 10} and the middle {60, 10};
             // taken as absolute it would end at {100, 0}.
             return Engine::Tweens::AnchorPos(rect, {100, 0}, 1).SetRelative();
         },
         [&] { return glm::vec4(rect.AnchoredPosition(), 0, 0); },
         {60, 10, 0, 0},
         {110, 10, 0, 0},
         &rect.transform()},
        {"anchored y alone",
         [&] {
             rect.SetAnchoredPosition({5, 0});
         },
         [&] { return Engine::Tweens::AnchorPosY(rect, -150, 1); },
         [&] { return glm::vec4(rect.AnchoredPosition(), 0, 0); },
         {5, -75, 0, 0},
         {5, -150, 0, 0},
         &rect.transform()},
        {"slider value", [&] { slider.SetValue(0); }, [&] { return Engine::Tweens::Value(slider, 1, 1); },
         [&] { return glm::vec4(slider.Value()); }, glm::vec4(0.5f), glm::vec4(1), &slider},
        {"scale",
         [&] { rect.transform().SetLocalScale(glm::vec3(0)); },
         [&] {
             return Engine::Tweens::Scale(rect, {1, 1, 1}, 1);
         },
         [&] { return glm::vec4(rect.transform().LocalScale(), 0); },
         {0.5f, 0.5f, 0.5f, 0},
         {1, 1, 1, 0},
         &rect.transform()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        bool completed = false;
        // Linear easing makes half the time half the way: a move from 0 to -150 passes -75. The
        // callback writes to a local by reference, so the one-second tween has to finish within
        // this pass of the loop, which runs 0.5 + 0.6 seconds.
        c.make().SetEase(Ease::Linear).OnComplete([&] { completed = true; });
        RunSeconds(0.5);
        const glm::vec4 middle = c.read();
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(middle[i], c.middle[i], 0.02f);
        EXPECT_FALSE(completed);
        RunSeconds(0.6);
        // Compared exactly: the last step has to land on the end value itself, not near it.
        EXPECT_EQ(c.read(), c.end);
        EXPECT_TRUE(completed);

        // Killing by the component stops it where it is.
        c.prepare();
        const glm::vec4 start = c.read();
        // Killed before any frame has run, so even a first step would show as a difference from
        // the start.
        c.make();
        Engine::Tweens::Kill(c.target);
        RunSeconds(0.5);
        EXPECT_EQ(c.read(), start);
    }
}

TEST_F(UiTweens, AnAnchoredPunchSettlesOnItsStartAndDiesWithTheObjectsOtherTweens) {
    rect.SetAnchoredPosition({10, 20});
    Engine::Tweens::PunchAnchorPos(rect, {5, 0}, 0.1f, 2, 1);
    // Both frames must fall inside the 0.1 second punch. The punch has no y part, so y is compared
    // exactly.
    RunFrames(2);
    EXPECT_GT(std::abs(rect.AnchoredPosition().x - 10.0f), 0.5f);
    EXPECT_EQ(rect.AnchoredPosition().y, 20.0f);
    RunSeconds(0.2);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(10, 20));

    // One kill by the object's transform stops the anchored punch and a transform scale punch alike.
    Engine::Tweens::PunchAnchorPos(rect, {5, 0}, 1.0f);
    Engine::Tweens::PunchScale(rect.transform(), {0.1f, 0.1f, 0}, 1.0f);
    RunFrames(3);
    // Taken mid-punch: a kill freezes the values there and does not bring them back to the start.
    const glm::vec2 position = rect.AnchoredPosition();
    const glm::vec3 scale = rect.transform().LocalScale();
    Engine::Tweens::Kill(&rect.transform());
    RunSeconds(0.5);
    EXPECT_EQ(rect.AnchoredPosition(), position);
    EXPECT_EQ(rect.transform().LocalScale(), scale);
}

TEST_F(UiTweens, ASliderTweenAnnouncesEveryStepWithinTheRange) {
    // The target 5 lies beyond this maximum, so 0.8 has to bound the values announced on the way
    // as well as the final one.
    slider.SetMaxValue(0.8f);
    std::vector<float> heard;
    slider.onValueChanged.Add([&](float v) { heard.push_back(v); });
    Engine::Tweens::Value(slider, 5, 0.1f);
    RunSeconds(0.2);
    ASSERT_FALSE(heard.empty());
    for (float v : heard) EXPECT_LE(v, 0.8f);
    EXPECT_EQ(slider.Value(), 0.8f);
}

}  // namespace
