/*
 * Feeds a MultiTouchModule one frame of touches at a time and checks the zoom it reports and
 * raises. Frame converts the fingers from inches to pixels, stores them as the current touches and
 * runs the calculation once. The zoom is the change in distance between the first two fingers
 * since the measurement started, and the delta is the change since the frame before. A new set of
 * fingers starts a new measurement and raises nothing in that frame.
 */
#include "framework/services/input_control/MultiTouchModule.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GlobalState.h"
#include "engine/input/Input.h"

namespace {

using Engine::TouchPhase;
using Quillon::Services::InputControl::MultiTouchModule;

constexpr float Dpi = 100.0f;

// Fingers given in inches; the module sees them in pixels, as the platform reports them.
class Pinch : public ::testing::Test {
  protected:
    Pinch() {
        // The touches live in the engine's global state, so it is reset before and after each test
        // to keep fingers from carrying over.
        Engine::ResetGlobalState();
        pinch.OnTouchZoom.Add([this](float v) { heard.push_back("zoom " + text(v)); });
        pinch.OnTouchZoomDelta.Add([this](float v) { heard.push_back("delta " + text(v)); });
    }
    ~Pinch() override { Engine::ResetGlobalState(); }

    struct Finger {
        int id;
        float x, y;
        // Entries without a phase are fingers already down and moving.
        TouchPhase phase = TouchPhase::Moved;
    };
    void Frame(const std::vector<Finger>& fingers) {
        std::vector<Engine::Touch> touches;
        for (const Finger& f : fingers) touches.push_back({f.id, glm::vec2(f.x, f.y) * Dpi, {}, f.phase});
        Engine::Input::SetTouches(touches);
        pinch.CalculateMultiTouch({});
    }
    static std::string text(float v) { return fmt::format("{:.2f}", v); }
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    MultiTouchModule pinch{Dpi};
    std::vector<std::string> heard;
};

TEST_F(Pinch, TwoFingersSpreadingRaiseTheZoomBeforeItsDeltaInEveryFrameThatChanged) {
    Frame({{1, 1, 1, TouchPhase::Began}, {2, 2, 1, TouchPhase::Began}});
    EXPECT_TRUE(Heard().empty());
    Frame({{1, 1, 1}, {2, 2.2f, 1}});
    Frame({{1, 1, 1, TouchPhase::Stationary}, {2, 2.2f, 1, TouchPhase::Stationary}});
    Frame({{1, 0.9f, 1}, {2, 2.4f, 1}});
    // The distances run 1.0, 1.2, 1.2, 1.5. The unchanged third frame raises nothing, and the last
    // gives 1.5 - 1.0 = 0.5 as zoom and 1.5 - 1.2 = 0.3 as delta.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"zoom 0.20", "delta 0.20", "zoom 0.50", "delta 0.30"}));
    EXPECT_NEAR(pinch.TouchZoom(), 0.5f, 1e-5f);
    EXPECT_NEAR(pinch.TouchZoomDelta(), 0.3f, 1e-5f);

    // Closing again gives negative values.
    Frame({{1, 1, 1}, {2, 1.5f, 1}});
    // The distance is now 0.5: that is 0.5 less than at the start and 1.0 less than in the
    // previous frame.
    EXPECT_NEAR(pinch.TouchZoom(), -0.5f, 1e-5f);
    EXPECT_NEAR(pinch.TouchZoomDelta(), -1.0f, 1e-5f);
}

TEST_F(Pinch, OneFingerALiftedFingerAndAThirdFingerMeasureNothingUntilTwoStayPut) {
    Frame({{1, 1, 1, TouchPhase::Began}});
    Frame({{1, 3, 1}});
    EXPECT_EQ(pinch.TouchZoom(), 0.0f);
    EXPECT_TRUE(Heard().empty());

    // The second finger's arrival sets the start at 1 inch, so the next frame's 2 inches give a
    // zoom of 1.
    Frame({{1, 1, 1}, {2, 2, 1, TouchPhase::Began}});
    Frame({{1, 1, 1}, {2, 3, 1}});
    EXPECT_NEAR(pinch.TouchZoom(), 1.0f, 1e-5f);
    Heard();

    // Lifting one finger: the ended touch no longer counts, both values go back to 0, nothing is raised.
    Frame({{1, 1, 1}, {2, 3, 1, TouchPhase::Ended}});
    EXPECT_EQ(pinch.TouchZoom(), 0.0f);
    EXPECT_EQ(pinch.TouchZoomDelta(), 0.0f);
    EXPECT_TRUE(Heard().empty());

    // A third finger restarts the measurement from where the fingers are.
    Frame({{1, 1, 1}, {2, 2, 1, TouchPhase::Began}});
    Frame({{1, 1, 1}, {2, 2.5f, 1}});
    Frame({{1, 1, 1}, {2, 2.5f, 1}, {3, 5, 5, TouchPhase::Began}});
    EXPECT_EQ(pinch.TouchZoom(), 0.0f);
    // The start was reset to 1.5 inches when finger 3 arrived, so 2 inches give 0.5. Finger 3
    // itself is not part of the distance.
    Frame({{1, 1, 1}, {2, 3, 1}, {3, 5, 5}});
    EXPECT_NEAR(pinch.TouchZoom(), 0.5f, 1e-5f);

    // Other fingers in the first two places restart it as well.
    Heard();
    // Fingers 2 and 1 have swapped places and 4 has replaced 3. The new start is 2 inches, and the
    // next frame's 3 inches give 1.
    Frame({{2, 3, 1}, {1, 1, 1}, {4, 0, 0, TouchPhase::Began}});
    EXPECT_EQ(pinch.TouchZoom(), 0.0f);
    Frame({{2, 4, 1}, {1, 1, 1}, {4, 0, 0}});
    EXPECT_NEAR(pinch.TouchZoom(), 1.0f, 1e-5f);
}

TEST_F(Pinch, ClearingTheListsRestartsTheMeasurementOnTheNextFrame) {
    Frame({{1, 1, 1, TouchPhase::Began}, {2, 2, 1, TouchPhase::Began}});
    Frame({{1, 1, 1}, {2, 3, 1}});
    EXPECT_NEAR(pinch.TouchZoom(), 1.0f, 1e-5f);
    pinch.Clear();
    Heard();
    // The fingers are where they were and none has just begun, yet this frame becomes the new
    // start at 2 inches; the following 2.5 inches give 0.5.
    Frame({{1, 1, 1}, {2, 3, 1}});
    EXPECT_EQ(pinch.TouchZoom(), 0.0f);
    EXPECT_TRUE(Heard().empty());
    Frame({{1, 1, 1}, {2, 3.5f, 1}});
    EXPECT_NEAR(pinch.TouchZoom(), 0.5f, 1e-5f);
}

}  // namespace
