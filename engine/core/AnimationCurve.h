#pragma once

#include <vector>

#include "engine/content/Fields.h"

namespace Engine {

// A curve authored as keys in time order, each with a value and the slopes arriving at it (inTangent)
// and leaving it (outTangent); between two keys the curve is the cubic Hermite spline they define.
// Before the first key and after the last the curve holds the end value; a curve without keys is 0.
// Authored as {"keys": [{"time": 0, "value": 1, "inTangent": 0, "outTangent": 0}, ...]}.
class AnimationCurve {
  public:
    struct Keyframe {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;

        void Fields(FieldVisitor& f) {
            f.Field("time", time);
            f.Field("value", value);
            f.Field("inTangent", inTangent);
            f.Field("outTangent", outTangent);
        }
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {}

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return m_keys; }

    void Fields(FieldVisitor& f) { Bind(f, "keys", m_keys); }

  private:
    std::vector<Keyframe> m_keys;
};

}  // namespace Engine
