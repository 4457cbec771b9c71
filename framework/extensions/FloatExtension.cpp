#include "framework/extensions/FloatExtension.h"

#include <cmath>

namespace Quillon::Extensions {

namespace {

// Into (-180, 180]. The remainder stands in for subtracting or adding whole turns one at a time, which
// would never end for an infinite angle.
float toHalfTurn(float angle) {
    if (angle > 360.0f || angle < 0.0f) angle = std::fmod(angle, 360.0f);
    if (angle < 0.0f) angle += 360.0f;
    if (angle > 180.0f) angle -= 360.0f;
    return angle;
}

}  // namespace

float FloatExtension::ClampAngle(float angle, float min, float max) {
    angle = toHalfTurn(angle);
    min = toHalfTurn(min);
    max = toHalfTurn(max);
    if (angle < min) return min;
    if (angle > max) return max;
    return angle;
}

}  // namespace Quillon::Extensions
