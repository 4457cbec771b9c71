/*
 * Evaluates a keyframed curve as cubic Hermite segments. Construction and field binding both end
 * in sortKeys, because Evaluate finds its segment by binary search and takes the first and last
 * key as the ends of the curve.
 */
#include "engine/content/AnimationCurve.h"

#include <algorithm>
#include <utility>

#include "engine/content/Fields.h"

namespace Engine {

void AnimationCurve::Keyframe::Fields(FieldVisitor& f) {
    f.Field("time", time);
    f.Field("value", value);
    f.Field("inTangent", inTangent);
    f.Field("outTangent", outTangent);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
    sortKeys();
}

AnimationCurve AnimationCurve::Constant(float value) {
    return AnimationCurve({{0.0f, value, 0.0f, 0.0f}, {1.0f, value, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeEnd == timeStart) return AnimationCurve({{timeStart, valueEnd, 0.0f, 0.0f}});
    // From (0, 0) to (2, 4) the slope is 2; at time 1 Evaluate then has s = 0.5 and gets 0.5 + 2 -
    // 0.5 = 2, on the line.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    if (!(time > m_keys.front().time)) return m_keys.front().value;  // also NaN
    if (time >= m_keys.back().time) return m_keys.back().value;
    // The two returns above leave a time strictly inside the curve, so next has a key before it.
    // Where keys share a time, the last of them starts the segment.
    auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the scaling by span.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void AnimationCurve::Fields(FieldVisitor& f) {
    Bind(f, "keys", m_keys);
    sortKeys();
}

void AnimationCurve::sortKeys() {
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

}  // namespace Engine
