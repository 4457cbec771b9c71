#pragma once

#include <vector>

namespace Engine {

class FieldVisitor;

// An authored curve of one number over time, through its keys: between two keys it is the cubic Hermite
// spline given by their values, the first key's outTangent and the second key's inTangent (slopes, value
// per unit of time). Before its first key and after its last it holds their values; with no key it is 0.
// Keys are kept sorted by time. Authored as {"keys": [{"time", "value", "inTangent", "outTangent"}, ...]}.
class AnimationCurve {
  public:
    struct Keyframe {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;   // slope arriving at the key
        float outTangent = 0.0f;  // slope leaving it

        void Fields(FieldVisitor& f);
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // The same value everywhere in [0, 1].
    static AnimationCurve Constant(float value);
    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return m_keys; }

    void Fields(FieldVisitor& f);

  private:
    void sortKeys();

    std::vector<Keyframe> m_keys;
};

}  // namespace Engine
