/*
 * Turns an ease name and a progress value into an eased share. Evaluate settles everything at or
 * beyond the ends itself and passes only progress strictly between 0 and 1 to the switch, which
 * picks a Tweeny curve or one of the elastic formulas written here. Nothing is stored, so equal
 * arguments give equal results.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// A template because each Tweeny curve has its own type. Running from 0 to 1 makes the result the
// share itself: quadraticIn at 0.5 gives 0.25.
template <class Curve>
float eased(const Curve& curve, float t) {
    return curve.run(t, 0.0f, 1.0f);
}

// Tweeny's elastic curves snap to their end value from 99.9 % of the way, a visible step in a slow
// tween, so the elastic family is written out here (the same curves, without the snap).
float elastic(Ease ease, float t) {
    switch (ease) {
        case Ease::InElastic:
            // The mirror of OutElastic, 1 - Out(1 - t): at 0.5 it gives -0.015625, where
            // OutElastic gives 1.015625.
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * pi / 3.0f));
        case Ease::OutElastic:
            // A sine around 1 whose swing halves with every tenth of the way. At 0.5 the factor is
            // 1/32 and the sine is 0.5, giving 1.015625, just past the end value.
            return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * pi / 3.0f)) + 1.0f;
        // Reached only for InOutElastic, as evaluateInside sends no other ease here.
        default: {
            const float s = std::sin((20.0f * t - 11.125f) * (2.0f * pi / 4.5f));
            // Both halves share the sine and meet in the middle: at 0.5 it is -1 and both powers
            // are 1, so either formula gives 0.5.
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * s) / 2.0f
                            : std::pow(2.0f, -20.0f * t + 10.0f) * s / 2.0f + 1.0f;
        }
    }
}

float evaluateInside(Ease ease, float t) {
    using e = tweeny::easing;
    // There is no default case, so compilers that check enum switches can warn when an ease is
    // added without a curve.
    switch (ease) {
        case Ease::Linear:
            return eased(e::linear, t);
        case Ease::InSine:
            return eased(e::sinusoidalIn, t);
        case Ease::OutSine:
            return eased(e::sinusoidalOut, t);
        case Ease::InOutSine:
            return eased(e::sinusoidalInOut, t);
        case Ease::InQuad:
            return eased(e::quadraticIn, t);
        case Ease::OutQuad:
            return eased(e::quadraticOut, t);
        case Ease::InOutQuad:
            return eased(e::quadraticInOut, t);
        case Ease::InCubic:
            return eased(e::cubicIn, t);
        case Ease::OutCubic:
            return eased(e::cubicOut, t);
        case Ease::InOutCubic:
            return eased(e::cubicInOut, t);
        case Ease::InQuart:
            return eased(e::quarticIn, t);
        case Ease::OutQuart:
            return eased(e::quarticOut, t);
        case Ease::InOutQuart:
            return eased(e::quarticInOut, t);
        case Ease::InQuint:
            return eased(e::quinticIn, t);
        case Ease::OutQuint:
            return eased(e::quinticOut, t);
        case Ease::InOutQuint:
            return eased(e::quinticInOut, t);
        case Ease::InExpo:
            return eased(e::exponentialIn, t);
        case Ease::OutExpo:
            return eased(e::exponentialOut, t);
        case Ease::InOutExpo:
            return eased(e::exponentialInOut, t);
        case Ease::InCirc:
            return eased(e::circularIn, t);
        case Ease::OutCirc:
            return eased(e::circularOut, t);
        case Ease::InOutCirc:
            return eased(e::circularInOut, t);
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic:
            return elastic(ease, t);
        case Ease::InBack:
            return eased(e::backIn, t);
        case Ease::OutBack:
            return eased(e::backOut, t);
        case Ease::InOutBack:
            return eased(e::backInOut, t);
        case Ease::InBounce:
            return eased(e::bounceIn, t);
        case Ease::OutBounce:
            return eased(e::bounceOut, t);
        case Ease::InOutBounce:
            return eased(e::bounceInOut, t);
    }
    // Reached only by a value that names no ease, for instance one cast from an integer; it then
    // behaves as Linear.
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Written as a negation because t <= 0 is false for a not-a-number, which would then reach the
    // curves.
    if (!(t > 0.0f)) return 0.0f;  // also NaN
    // The ends are fixed here because a formula may miss them slightly: OutElastic at 1 works out
    // to about 1.0005.
    if (t >= 1.0f) return 1.0f;
    // Only the progress is limited, not the result, so callers must accept shares below 0 or above
    // 1.
    return evaluateInside(ease, t);
}

}  // namespace Engine
