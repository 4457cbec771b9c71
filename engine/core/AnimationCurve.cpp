/*
 * Samples the curve by clamping to the end values, scanning for the segment around the time and
 * blending its values and slopes.
 */
#include "engine/core/AnimationCurve.h"

namespace Engine {

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    if (time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;
    std::size_t next = 1;
    while (m_keys[next].time < time) ++next;
    const Keyframe& a = m_keys[next - 1];
    const Keyframe& b = m_keys[next];
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    // Keys at 2 and 6 sampled at 3 give span 4 and s 0.25.
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

}  // namespace Engine
