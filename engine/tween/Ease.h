#pragma once

#include "engine/content/EnumNames.h"

namespace Engine {

// The named easing curves of tweens. Each maps a tween's progress in [0, 1] to the share of the way from
// its start value to its end value; every ease gives exactly 0 at 0 and exactly 1 at 1, and the Back and
// Elastic eases overshoot in between. Content names them by these names ("OutBack"). The curves are
// Tweeny's (the classic easing equations), the elastic ones excepted (see Ease.cpp).
#define ENGINE_EASES(X) \
    X(Linear, 0)        \
    X(InSine, 1)        \
    X(OutSine, 2)       \
    X(InOutSine, 3)     \
    X(InQuad, 4)        \
    X(OutQuad, 5)       \
    X(InOutQuad, 6)     \
    X(InCubic, 7)       \
    X(OutCubic, 8)      \
    X(InOutCubic, 9)    \
    X(InQuart, 10)      \
    X(OutQuart, 11)     \
    X(InOutQuart, 12)   \
    X(InQuint, 13)      \
    X(OutQuint, 14)     \
    X(InOutQuint, 15)   \
    X(InExpo, 16)       \
    X(OutExpo, 17)      \
    X(InOutExpo, 18)    \
    X(InCirc, 19)       \
    X(OutCirc, 20)      \
    X(InOutCirc, 21)    \
    X(InElastic, 22)    \
    X(OutElastic, 23)   \
    X(InOutElastic, 24) \
    X(InBack, 25)       \
    X(OutBack, 26)      \
    X(InOutBack, 27)    \
    X(InBounce, 28)     \
    X(OutBounce, 29)    \
    X(InOutBounce, 30)
ENGINE_NAMED_ENUM(Ease, ENGINE_EASES);

// The ease of a tween that names none. Sequences, punches, shakes and delayed calls start with Linear.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// The eased share for progress t; t is clamped to [0, 1].
float Evaluate(Ease ease, float t);

}  // namespace Engine
