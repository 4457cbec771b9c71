#pragma once

#include <vector>

namespace Engine {

class FieldVisitor;

// One key of an animation curve: the value at a time, and the slopes (value per unit of time) with which
// the curve arrives at the key (inTangent) and leaves it (outTangent).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    void Fields(FieldVisitor& f);
};

// An authored curve of one number over time, through its keys: between two keys it is the cubic Hermite
// spline given by their values, the first key's outTangent and the second key's inTangent. Before its
// first key and after its last it holds their values; with no key it is 0. Keys are kept sorted by time.
// Authored as {"keys": [{"time", "value", "inTangent", "outTangent"}, ...]}.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // The same value everywhere in [0, 1].
    static AnimationCurve Constant(float value);
    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;

    void Fields(FieldVisitor& f);

    std::vector<Keyframe> keys;

  private:
    void sortKeys();
};

}  // namespace Engine
