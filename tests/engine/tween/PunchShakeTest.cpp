/*
 * Tests the punch and shake tweens in two stages. First PunchWave is sampled as a plain function
 * and reduced to a few figures: peaks, their order and the extremes. Then real tweens run on the
 * engine's clock through RunSeconds, with getters and setters bound to local values, so the tests
 * see what a caller would: where a value goes, where it ends and whether loops drift. The last
 * test also depends on the global random seed and on no other tween running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace {

using Engine::Tween;
namespace Tweens = Engine::Tweens;

// What is left of one sampled wave. The extremes start at 0, the wave's resting value, so a lowest
// of 0 means that it never swung back past the start.
struct WaveShape {
    int forwardPeaks = 0;
    bool peaksShrink = true;
    float highest = 0.0f;
    float lowest = 0.0f;
};

WaveShape shapeOf(int vibrato, float elasticity) {
    WaveShape shape;
    // lastPeak starts above any height the wave should reach, so the first peak always counts as
    // shrinking.
    float before = 0.0f, previous = 0.0f, lastPeak = 2.0f;
    for (int i = 1; i <= 4000; ++i) {
        const float w = Tweens::PunchWave(static_cast<float>(i) / 4000.0f, vibrato, elasticity);
        // A peak is recognised one sample late, when the middle of three is the highest. The test
        // against 0 leaves out bumps on the backswing side.
        if (previous > before && previous > w && previous > 0.0f) {
            ++shape.forwardPeaks;
            shape.peaksShrink = shape.peaksShrink && previous < lastPeak;
            lastPeak = previous;
        }
        shape.highest = std::max(shape.highest, w);
        shape.lowest = std::min(shape.lowest, w);
        before = previous;
        previous = w;
    }
    return shape;
}

TEST(PunchWaveTest, FirstSwingReachesThePunchAndLaterSwingsShrink) {
    for (int vibrato : {0, 1, 2, 3, 5, 10}) {
        SCOPED_TRACE(testing::Message() << "vibrato " << vibrato);
        const WaveShape shape = shapeOf(vibrato, 1.0f);
        // A vibrato of 0 behaves like 1: there is always one forward swing.
        EXPECT_EQ(shape.forwardPeaks, std::max(vibrato, 1));
        EXPECT_TRUE(shape.peaksShrink);
        EXPECT_NEAR(shape.highest, 1.0f, 1e-3f);
        EXPECT_LT(shape.lowest, -0.3f);  // a full backswing past the start
        EXPECT_EQ(Tweens::PunchWave(0.0f, vibrato, 1.0f), 0.0f);
        // Exact, not near: any remainder at the end would stay in the punched value.
        EXPECT_EQ(Tweens::PunchWave(1.0f, vibrato, 1.0f), 0.0f);
    }
}

TEST(PunchWaveTest, ElasticityScalesTheBackswingOnly) {
    const WaveShape full = shapeOf(5, 1.0f);
    for (float elasticity : {0.0f, 0.5f}) {
        const WaveShape shape = shapeOf(5, elasticity);
        // Elasticity 0.5 halves the deepest backswing, and 0 removes it, while the forward peak
        // stays at 1.
        EXPECT_NEAR(shape.lowest, full.lowest * elasticity, 1e-3f);
        EXPECT_NEAR(shape.highest, 1.0f, 1e-3f);
    }
    EXPECT_NEAR(shapeOf(5, 3.0f).lowest, full.lowest, 1e-3f);  // clamped to 1
}

using PunchShakeTest = Testing::EngineTest;

TEST_F(PunchShakeTest, PunchSwingsTowardsThePunchAndEndsExactlyWhereItStarted) {
    glm::vec3 scale{1.0f};
    float highestX = 1.0f;
    int completed = 0;
    Tweens::Punch<glm::vec3>([&] { return scale; },
                             [&](glm::vec3 s) {
                                 scale = s;
                                 // Kept in the setter because the peak falls between the two
                                 // moments at which the test looks.
                                 highestX = std::max(highestX, s.x);
                             },
                             glm::vec3(0.2f, 0.2f, 0.0f), 1.0f, 5, 1.0f)
        .OnComplete([&] { ++completed; });
    RunSeconds(0.5);
    EXPECT_NE(scale, glm::vec3(1.0f));
    // The punch has no z part, so z must stay exactly 1 even in mid-swing.
    EXPECT_EQ(scale.z, 1.0f);
    // Brings the total to 1.1 s, past the duration of 1 s, so the tween has finished.
    RunSeconds(0.6);
    EXPECT_EQ(scale, glm::vec3(1.0f));
    // Start 1 plus punch 0.2, reached in full by the first swing.
    EXPECT_NEAR(highestX, 1.2f, 0.01f);
    EXPECT_EQ(completed, 1);
}

TEST_F(PunchShakeTest, EndlessPunchDoesNotDriftAcrossLoops) {
    glm::vec2 v{3.0f, 4.0f};
    std::vector<glm::vec2> atLoopEnds;
    Tween t = Tweens::Punch<glm::vec2>([&] { return v; }, [&](glm::vec2 p) { v = p; }, glm::vec2(-0.15f),
                                       0.5f, 1, 1.0f)
                  .SetLoops(-1)
                  .SetDelay(0.3f);
    for (int round = 0; round < 6; ++round) {
        // The first round covers only the delay and each later one a whole loop of 0.5 s, so every
        // sample falls at a loop boundary: 0.3, 0.8, 1.3 and so on.
        RunSeconds(round == 0 ? 0.3 : 0.5);
        atLoopEnds.push_back(v);
    }
    // A step into the next loop shows that the punch still moves; a tween that had stopped would
    // pass the drift check too.
    RunSeconds(0.1);
    EXPECT_NE(v, glm::vec2(3.0f, 4.0f));
    for (const glm::vec2& p : atLoopEnds) EXPECT_LT(glm::length(p - glm::vec2(3.0f, 4.0f)), 0.02f);
    // An endless tween never completes, and its callbacks refer to locals of this test.
    t.Kill();
}

TEST_F(PunchShakeTest, ShakeStaysWithinItsStrengthFadesAndEndsWhereItStarted) {
    const glm::vec3 start{1.0f, 2.0f, 3.0f};
    const glm::vec3 strength{0.25f, 0.015f, 0.25f};
    glm::vec3 p = start;
    std::vector<float> distances;
    Tweens::Shake<glm::vec3>([&] { return p; },
                             [&](glm::vec3 v) {
                                 p = v;
                                 // Dividing by the strength axis by axis puts all axes on one
                                 // scale, so length 1 means full strength even though y is allowed
                                 // far less than x and z.
                                 distances.push_back(glm::length((v - start) / strength));
                             },
                             1.0f, strength, 4, 35.0f, true);
    RunSeconds(1.1);
    EXPECT_EQ(p, start);
    // Must come before the quarters below: with too few samples a range could be empty, and
    // max_element would return an end iterator that must not be dereferenced.
    ASSERT_GT(distances.size(), 50u);
    for (float d : distances) EXPECT_LE(d, 1.0f + 1e-4f);
    // The first jolt is at full strength, the last at a quarter of it.
    const std::size_t n = distances.size();
    const float early =
        *std::max_element(distances.begin(), distances.begin() + static_cast<std::ptrdiff_t>(n / 4));
    const float late =
        *std::max_element(distances.begin() + static_cast<std::ptrdiff_t>(3 * n / 4), distances.end());
    EXPECT_NEAR(early, 1.0f, 0.1f);
    EXPECT_LT(late, 0.5f);
}

TEST_F(PunchShakeTest, ShakeWithoutRandomnessGoesStraightBackAndForth) {
    glm::vec2 p{0.0f};
    std::vector<glm::vec2> points;
    Tweens::Shake<glm::vec2>([&] { return p; }, [&](glm::vec2 v) { p = v; }, 1.0f, glm::vec2(1.0f), 3, 0.0f,
                             false);
    // Jolts at 1/4, 2/4 and 3/4 of the duration.
    for (double at : {0.25, 0.25, 0.25}) {
        RunSeconds(at);
        points.push_back(p);
    }
    EXPECT_NEAR(glm::length(points[0]), 1.0f, 0.1f);
    // With no randomness and no fade, the second jolt is the first one reversed, and the third
    // repeats the first.
    EXPECT_NEAR(points[1].x, -points[0].x, 0.1f);
    EXPECT_NEAR(points[1].y, -points[0].y, 0.1f);
    EXPECT_NEAR(points[2].x, points[0].x, 0.1f);
}

TEST_F(PunchShakeTest, EndlessShakeDrawsNewJoltsEachLoopFromTheSeed) {
    auto record = [this](std::uint64_t seed) {
        // The endless shake of the previous recording would otherwise keep running and could draw
        // from the same random generator, so equal seeds would no longer give equal samples.
        Engine::TweenEngine::Instance().KillAll();
        Engine::Random::Seed(seed);
        // The tween outlives this call, so its callbacks share ownership of the value instead of
        // referring to a local.
        auto p = std::make_shared<glm::vec3>(0.0f);
        Tweens::Shake<glm::vec3>([p] { return *p; }, [p](glm::vec3 v) { *p = v; }, 0.25f, glm::vec3(1.0f), 3,
                                 30.0f, true)
            .SetLoops(-1);
        std::vector<glm::vec3> samples;
        for (int i = 0; i < 6; ++i) {
            // Six steps of 1/12 s make 0.5 s, two loops of 0.25 s. Samples 0 and 3 therefore lie
            // at the same point of successive loops.
            RunSeconds(1.0 / 12.0);  // a third of a loop: near each jolt
            samples.push_back(*p);
        }
        return samples;
    };
    const auto first = record(7);
    // Exact equality: the same seed must replay the same path.
    EXPECT_EQ(record(7), first);
    EXPECT_NE(record(8), first);
    EXPECT_GT(glm::length(first[0] - first[3]), 1e-3f);  // the second loop differs from the first
}

}  // namespace
