/*
 * Checks how the screen's pixel size and reported DPI become inches, centimetres and a diagonal.
 * Each test sets the global screen or relies on its defaults, runs the calculation and reads the
 * results back.
 */
#include "framework/services/input_control/ScreenData.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Screen.h"
#include "support/EngineTest.h"

namespace {

using Quillon::Services::InputControl::ScreenData;

class ScreenDataTest : public Testing::EngineTest {
  protected:
    // The screen is global state shared by the tests. The default size and DPI are put back here
    // because the logging test expects exactly 720 by 1280 at 320.
    ~ScreenDataTest() override { Engine::Screen::Set(720, 1280, 320.0f); }
};

TEST_F(ScreenDataTest, MeasuresAtTheScreensDpiOrAt320WhenTheDisplayReportsNone) {
    struct Case {
        int width, height;
        float dpi;
        float finalDpi;
        glm::vec2 inches;
    };
    // Inches are pixels divided by the final DPI: 1080 / 480 = 2.25 and 1920 / 480 = 4. A DPI of 0
    // or -96 is replaced by 320, so 720 / 320 = 2.25. A screen of zero pixels gives zero inches.
    const Case cases[] = {
        {720, 1280, 320.0f, 320.0f, {2.25f, 4.0f}}, {1080, 1920, 480.0f, 480.0f, {2.25f, 4.0f}},
        {1000, 2000, 250.0f, 250.0f, {4.0f, 8.0f}}, {720, 1280, 0.0f, 320.0f, {2.25f, 4.0f}},
        {720, 1280, -96.0f, 320.0f, {2.25f, 4.0f}}, {0, 0, 0.0f, 320.0f, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        Engine::Screen::Set(c.width, c.height, c.dpi);
        ScreenData screen;
        screen.CalculateData(false);
        EXPECT_EQ(screen.FinalDPI(), c.finalDpi);
        EXPECT_FLOAT_EQ(screen.ScreenSizeInch().x, c.inches.x);
        EXPECT_FLOAT_EQ(screen.ScreenSizeInch().y, c.inches.y);
        EXPECT_FLOAT_EQ(screen.ScreenSizeCm().y, c.inches.y * 2.54f);
    }
    EXPECT_TRUE(log.Empty());
}

TEST_F(ScreenDataTest, TheDiagonalMeasuresTheScreenAgain) {
    ScreenData screen;
    screen.CalculateData(false);
    Engine::Screen::Set(300, 400, 100.0f);
    // CalculateData is not called after the change, so the diagonal call has to refresh the data:
    // 300 / 100 = 3 and 400 / 100 = 4 inches give a diagonal of 5.
    EXPECT_FLOAT_EQ(screen.ScreenDiagonalSizeInches(), 5.0f);
    EXPECT_EQ(screen.FinalDPI(), 100.0f);
}

TEST_F(ScreenDataTest, AskedToLogItWritesItsSevenMeasurements) {
    ScreenData screen;
    screen.CalculateData(true);
    // The centimetres follow from the inches: 2.25 * 2.54 = 5.715 and 4 * 2.54 = 10.16.
    const std::vector<std::string> expected{"Original Resolution - (720, 1280)",
                                            "Original DPI - 320",
                                            "DPI - 320",
                                            "Size Inches - (2.25, 4)",
                                            "Size Cm - (5.715, 10.16)",
                                            "Scaling Vector - (1, 1)",
                                            "Scaling - 1"};
    EXPECT_EQ(log.Lines(), expected);
}

}  // namespace
