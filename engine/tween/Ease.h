#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// Content binding of enumerations (engine/content/Fields.h).
template <class E>
struct EnumNames;

// The named easing curves of tweens. Each maps a tween's progress in [0, 1] to the share of the way from
// its start value to its end value; every ease gives exactly 0 at 0 and exactly 1 at 1, and the Back and
// Elastic eases overshoot in between. Content names them by these names ("OutBack"). The curves are
// Tweeny's (the classic easing equations), the elastic ones excepted (see Ease.cpp).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease of a tween that names none. Sequences, punches, shakes and delayed calls start with Linear.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// The eased share for progress t; t is clamped to [0, 1].
float Evaluate(Ease ease, float t);

std::string_view ToString(Ease ease);

template <>
struct EnumNames<Ease> {
    static const std::vector<std::pair<std::string, Ease>>& Get();
};

}  // namespace Engine
