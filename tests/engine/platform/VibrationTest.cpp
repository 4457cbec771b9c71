/*
 * Checks that vibration requests are recorded with their time and passed to a backend callback,
 * both kept in static state until `Reset`.
 */
#include "engine/platform/Vibration.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace {

using Engine::Vibration;
using VibrationTest = Testing::EngineTest;

TEST_F(VibrationTest, EveryRequestIsKeptWithItsTimeAndReachesTheBackend) {
    int shaken = 0;
    Vibration::SetBackend([&] { ++shaken; });
    Vibration::Vibrate();
    RunSeconds(1);
    Vibration::Vibrate();
    ASSERT_EQ(Vibration::Requests().size(), 2u);
    EXPECT_DOUBLE_EQ(Vibration::Requests()[0], 0.0);
    EXPECT_NEAR(Vibration::Requests()[1], 1.0, 1e-6);
    EXPECT_EQ(shaken, 2);
    Vibration::Reset();
    Vibration::Vibrate();
    EXPECT_EQ(Vibration::Requests().size(), 1u);
    // `Reset` dropped the backend too, so the last request is recorded without reaching it.
    EXPECT_EQ(shaken, 2);
}

}  // namespace
