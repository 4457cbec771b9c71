/*
 * Pins the easing curves from several sides. One test walks the whole enum for exact end points,
 * clamping and smoothness; others check how the In, Out and InOut forms of a family relate, and a
 * few telling values. The strictest compares each ease with its equation as written in
 * reference(), at 9999 points strictly between 0 and 1. The loops take their eases from the enum's
 * own entries, so a newly added ease is tested without editing them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/Ease.h"

namespace {

using Engine::Ease;
using Engine::Evaluate;

auto allEases() {
    return Engine::EnumEntries<Ease>();
}

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndHasNoJumps) {
    // Linear plus ten families of three. The count also keeps an empty list from passing the loop
    // below unchecked.
    EXPECT_EQ(allEases().size(), 31u);
    for (auto& [ease, name] : allEases()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        // Progress outside 0 to 1 is clamped, so overshooting time cannot push a curve past its
        // ends.
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
        float previous = 0.0f;
        for (int i = 1; i <= 1000; ++i) {
            const float value = Evaluate(ease, static_cast<float>(i) / 1000.0f);
            // The bound leaves little room: OutCirc starts vertically and rises by about 0.0447 in
            // its first step of 1/1000. Coarser sampling would need a larger bound.
            ASSERT_LT(std::abs(value - previous), 0.05f) << "at " << static_cast<float>(i) / 1000.0f;
            previous = value;
        }
    }
}

TEST(EaseTest, OutIsInMirroredAndInOutJoinsTheTwoHalves) {
    // Elastic is not listed because its in-out form has its own sine period, 4.5 against 3 in
    // reference(), so it would fail the half-speed check below.
    const std::string families[] = {"Sine", "Quad", "Cubic",  "Quart", "Quint",
                                    "Expo", "Circ", "Bounce", "Back"};
    auto byName = [](const std::string& name) {
        for (auto& [e, n] : allEases())
            if (n == name) return e;
        // The failure is recorded but the lambda carries on, so it still needs some ease to
        // return.
        ADD_FAILURE() << name;
        return Ease::Linear;
    };
    for (const std::string& family : families) {
        SCOPED_TRACE(family);
        const Ease in = byName("In" + family), out = byName("Out" + family), inOut = byName("InOut" + family);
        for (float t : {0.1f, 0.25f, 0.4f, 0.5f, 0.7f, 0.9f}) {
            // With Quad at 0.25: 1 - 0.75 * 0.75 = 0.4375, the value OutQuad must give.
            EXPECT_NEAR(Evaluate(out, t), 1.0f - Evaluate(in, 1.0f - t), 1e-4f) << t;
        }
        EXPECT_NEAR(Evaluate(inOut, 0.5f), 0.5f, 1e-4f);
        // The first half is the In ease at double speed, halved (Back's in-out uses a stronger overshoot).
        if (family != "Back") {
            // With Quad: InOut at 0.2 is 2 * 0.04 = 0.08, and In at 0.4 is 0.16, half of which is
            // 0.08.
            EXPECT_NEAR(Evaluate(inOut, 0.2f), Evaluate(in, 0.4f) / 2.0f, 1e-4f);
        }
    }
}

TEST(EaseTest, CharacteristicShapes) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots, then settles
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.0f);
    // At 0.1 the equation gives 0.5 * sin(30 degrees) + 1 = 1.25.
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.0f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutBounce, 1.0f / 2.75f), 1.0f);  // first landing
    // The slack covers float rounding where the arcs touch 1.
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) EXPECT_LE(Evaluate(Ease::OutBounce, t), 1.0f + 1e-6f);
}

// The classic easing equations, written out once as the reference the library-backed curves must meet.
float reference(Ease ease, float t) {
    constexpr float pi = 3.14159265358979f;
    constexpr float c1 = 1.70158f;
    // About 2.595, used by InOutBack alone; InBack and OutBack use c1. This is why Back is exempt
    // from the half-speed check above.
    constexpr float c2 = c1 * 1.525f;
    // Four parabolas that meet at height 1. At x = 2/2.75, for instance, the second gives 7.5625 *
    // (0.5/2.75)^2 + 0.75 = 0.25 + 0.75 = 1, and the third 0.0625 + 0.9375 = 1. Changing an offset
    // without its matching constant opens a jump.
    auto outBounce = [](float x) {
        constexpr float n = 7.5625f, d = 2.75f;
        if (x < 1.0f / d) return n * x * x;
        if (x < 2.0f / d) return n * (x - 1.5f / d) * (x - 1.5f / d) + 0.75f;
        if (x < 2.5f / d) return n * (x - 2.25f / d) * (x - 2.25f / d) + 0.9375f;
        return n * (x - 2.625f / d) * (x - 2.625f / d) + 0.984375f;
    };
    // Serves the power families, with p as the exponent. For p = 2, t = 0.25 gives 2 * 0.0625 =
    // 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875, the mirror image.
    auto inOut = [t](float p) {
        return t < 0.5f ? std::pow(2.0f, p - 1.0f) * std::pow(t, p)
                        : 1.0f - std::pow(2.0f - 2.0f * t, p) / 2.0f;
    };
    // There is no default, so a compiler that warns about unhandled enum values can point out a
    // new ease without an equation.
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * pi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * pi / 2.0f);
        case Ease::InOutSine:
            return (1.0f - std::cos(pi * t)) / 2.0f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return inOut(2.0f);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return inOut(3.0f);
        case Ease::InQuart:
            return std::pow(t, 4.0f);
        case Ease::OutQuart:
            return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::InOutQuart:
            return inOut(4.0f);
        case Ease::InQuint:
            return std::pow(t, 5.0f);
        case Ease::OutQuint:
            return 1.0f - std::pow(1.0f - t, 5.0f);
        case Ease::InOutQuint:
            return inOut(5.0f);
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, 10.0f - 20.0f * t)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) / 2.0f;
        case Ease::InElastic:
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * 2.0f * pi / 3.0f);
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * 2.0f * pi / 3.0f) + 1.0f;
        case Ease::InOutElastic: {
            // Both halves share this sine. At t = 0.5 it is sin(-90 degrees) = -1, so the first
            // half ends at 0.5 and the second starts at -0.5 + 1 = 0.5.
            const float s = std::sin((20.0f * t - 11.125f) * 2.0f * pi / 4.5f);
            return t < 0.5f ? -std::pow(2.0f, 20.0f * t - 10.0f) * s / 2.0f
                            : std::pow(2.0f, 10.0f - 20.0f * t) * s / 2.0f + 1.0f;
        }
        case Ease::InBack:
            return (c1 + 1.0f) * t * t * t - c1 * t * t;
        case Ease::OutBack:
            return 1.0f + (c1 + 1.0f) * std::pow(t - 1.0f, 3.0f) + c1 * (t - 1.0f) * (t - 1.0f);
        case Ease::InOutBack:
            return t < 0.5f
                       ? 2.0f * t * t * ((c2 + 1.0f) * 2.0f * t - c2)
                       : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c2 + 1.0f) * (2.0f * t - 2.0f) + c2) + 2.0f) /
                             2.0f;
        case Ease::InBounce:
            return 1.0f - outBounce(1.0f - t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + outBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value without a case. No curve here comes near -1, so the comparison fails
    // instead of passing by chance.
    return -1.0f;
}

// Every ease, sampled finely, is its classic equation: a curve mapped to the wrong library function, or a
// library curve that snaps or drifts (Tweeny's elastic ones snap to the end at 99.9 %), fails here.
TEST(EaseTest, EveryEaseIsItsClassicEquationAllTheWay) {
    for (auto& [ease, name] : allEases()) {
        SCOPED_TRACE(name);
        for (int i = 1; i < 10000; ++i) {
            // Computed from the counter each time, since adding up steps would gather rounding
            // error and blur the tight tolerance.
            const float t = static_cast<float>(i) / 10000.0f;
            // A failed ASSERT leaves the whole test, so a wrong curve reports its first bad sample
            // instead of thousands.
            ASSERT_NEAR(Evaluate(ease, t), reference(ease, t), 2e-6f) << "at " << t;
        }
    }
}

TEST(EaseTest, ContentNamesEveryEase) {
    // A spelled-out name, because the loop below only shows that two sources of names agree with
    // each other.
    EXPECT_EQ(Engine::ToString(Ease::OutBack), "OutBack");
    for (auto& [ease, name] : allEases()) EXPECT_EQ(Engine::ToString(ease), name);
}

}  // namespace
