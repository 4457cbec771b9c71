/*
 * Checks that a slider keeps its value in range, announces real changes only, and moves the
 * anchors of its fill and handle to match. The fixture records each announced value, so a test can
 * compare the whole sequence.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTest.h"
#include "engine/ui/Slider.h"

namespace {

using Engine::RectTransform;
using Engine::Slider;

class Sliders : public Testing::UiTest {
  protected:
    Sliders()
        : object(scene->CreateRoot("Meter")),
          slider(object.AddComponent<Slider>()),
          fill(object.CreateChild("Fill").AddComponent<RectTransform>()),
          handle(object.CreateChild("Handle").AddComponent<RectTransform>()) {
        object.AddComponent<RectTransform>().SetSizeDelta({200, 20});
        slider.fillRect = &fill;
        slider.handleRect = &handle;
        slider.onValueChanged.Add([this](float v) { heard.push_back(v); });
    }
    Engine::GameObject& object;
    Slider& slider;
    RectTransform& fill;
    RectTransform& handle;
    std::vector<float> heard;
};

TEST_F(Sliders, TheValueStaysInRangeAndOnlyAChangeIsAnnounced) {
    slider.SetMinValue(0.2f);
    slider.SetMaxValue(1.0f);
    EXPECT_EQ(slider.Value(), 0.2f);  // raised to the new minimum, and announced
    struct Case {
        float set;
        float value;
    };
    const Case cases[] = {{0.6f, 0.6f}, {0.6f, 0.6f}, {-3.0f, 0.2f}, {7.0f, 1.0f}};
    for (const Case& c : cases) {
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.Value(), c.value);
    }
    // Four entries: the raised minimum, 0.6 once although it was set twice, then -3 clamped to 0.2
    // and 7 clamped to 1.
    EXPECT_EQ(heard, (std::vector<float>{0.2f, 0.6f, 0.2f, 1.0f}));
    slider.SetValueWithoutNotify(0.4f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.4f);
    EXPECT_EQ(heard.size(), 4u);

    slider.SetWholeNumbers(true);
    slider.SetMaxValue(10.0f);
    slider.SetValue(3.6f);
    // With whole numbers on, 3.6 is rounded to the nearest, not cut to 3.
    EXPECT_EQ(slider.Value(), 4.0f);
}

TEST_F(Sliders, FillAndHandleFollowTheValueAlongTheDirection) {
    slider.SetValue(0.25f);
    EXPECT_EQ(fill.AnchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(fill.AnchorMax(), glm::vec2(0.25f, 1));
    EXPECT_EQ(handle.AnchorMin(), glm::vec2(0.25f, 0));
    EXPECT_EQ(handle.AnchorMax(), glm::vec2(0.25f, 1));

    // Direction is a plain field; the value set next brings the anchors in line with it.
    slider.direction = Slider::Direction::TopToBottom;
    slider.SetValue(0.75f);
    // From the top down, 0.75 fills the range from 1 - 0.75 = 0.25 up to 1, and the handle sits at
    // the fill's lower edge.
    EXPECT_EQ(fill.AnchorMin(), glm::vec2(0, 0.25f));
    EXPECT_EQ(fill.AnchorMax(), glm::vec2(1, 1));
    EXPECT_EQ(handle.AnchorMin(), glm::vec2(0, 0.25f));
}

}  // namespace
