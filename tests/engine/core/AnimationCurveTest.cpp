#include "engine/core/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Key = Engine::AnimationCurve::Keyframe;

TEST(AnimationCurve, WithoutKeysIsZeroAndOneKeyIsConstant) {
    EXPECT_EQ(Engine::AnimationCurve().Evaluate(0.5f), 0.0f);
    Engine::AnimationCurve one({Key{0.3f, 2.0f, 5.0f, 5.0f}});
    EXPECT_EQ(one.Evaluate(-1.0f), 2.0f);
    EXPECT_EQ(one.Evaluate(7.0f), 2.0f);
}

TEST(AnimationCurve, HoldsTheEndValuesOutsideItsKeysAndPassesThroughEveryKey) {
    Engine::AnimationCurve curve(
        {Key{0.0f, 1.0f, 0.0f, 0.0f}, Key{0.5f, 3.0f, 0.0f, 0.0f}, Key{1.0f, 2.0f, 0.0f, 0.0f}});
    EXPECT_EQ(curve.Evaluate(-0.5f), 1.0f);
    EXPECT_EQ(curve.Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 3.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 2.0f);
    EXPECT_EQ(curve.Evaluate(4.0f), 2.0f);
}

TEST(AnimationCurve, FollowsTheTangentsBetweenKeys) {
    // Slopes of 1 at both ends of a rise from 0 to 1 make the straight line.
    Engine::AnimationCurve linear({Key{0.0f, 0.0f, 1.0f, 1.0f}, Key{1.0f, 1.0f, 1.0f, 1.0f}});
    for (float t : {0.1f, 0.25f, 0.5f, 0.9f}) EXPECT_NEAR(linear.Evaluate(t), t, 1e-6f);
    // Flat tangents give the smooth step 3s^2 - 2s^3, over a span of 2 seconds.
    Engine::AnimationCurve flat({Key{1.0f, 0.0f, 0.0f, 0.0f}, Key{3.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_NEAR(flat.Evaluate(1.5f), 3 * 0.0625f - 2 * 0.015625f, 1e-6f);
    EXPECT_NEAR(flat.Evaluate(2.0f), 0.5f, 1e-6f);
}

}  // namespace
