/*
 * Checks how AnimationCurve evaluates its keys and how it loads them. The evaluation tests build
 * curves from keys or factories and compare values at chosen times: at keys, between them and
 * beyond the ends. The loading test hands the curve a RowsVisitor, which plays the part of a
 * content reader: the curve asks for its sequence of keys, and the visitor fills each key from a
 * row of named numbers.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/content/AnimationCurve.h"
#include "engine/content/Fields.h"

namespace {

using Engine::AnimationCurve;
using Keyframe = Engine::AnimationCurve::Keyframe;

TEST(AnimationCurveTest, FactoriesGiveConstantAndStraightCurves) {
    const AnimationCurve constant = AnimationCurve::Constant(0.7f);
    // The arguments are start time, start value, end time and end value: from 1 at time 0 to 3 at
    // time 1, so the value is 1 + 2t, for example 1.5 at t = 0.25.
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f);
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.9f, 1.0f}) {
        EXPECT_FLOAT_EQ(constant.Evaluate(t), 0.7f) << t;
        EXPECT_NEAR(line.Evaluate(t), 1.0f + 2.0f * t, 1e-5f) << t;
    }
}

TEST(AnimationCurveTest, WithoutKeysIsZeroAndOneKeyIsConstant) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    // The tangents of 5 must have no effect: following them from time 0.3 to 7 would give 2 + 5 *
    // 6.7 = 35.5 instead of 2.
    AnimationCurve one({Keyframe{0.3f, 2.0f, 5.0f, 5.0f}});
    EXPECT_EQ(one.Evaluate(-1.0f), 2.0f);
    EXPECT_EQ(one.Evaluate(7.0f), 2.0f);
}

TEST(AnimationCurveTest, HoldsTheEndValuesOutsideItsKeysAndPassesThroughEveryKey) {
    // Given out of order: the keys are sorted by time.
    AnimationCurve curve({Keyframe{0.5f, 3.0f, 0.0f, 0.0f}, Keyframe{0.0f, 1.0f, 0.0f, 0.0f},
                          Keyframe{1.0f, 2.0f, 0.0f, 0.0f}});
    // After sorting, the values run 1, 3, 2 at times 0, 0.5 and 1. The ends are compared exactly
    // because the key's value is expected back as it is; the middle key is allowed rounding.
    EXPECT_EQ(curve.Evaluate(-0.5f), 1.0f);
    EXPECT_EQ(curve.Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 3.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 2.0f);
    EXPECT_EQ(curve.Evaluate(4.0f), 2.0f);
}

TEST(AnimationCurveTest, FollowsTheTangentsBetweenKeys) {
    // Slopes of 1 at both ends of a rise from 0 to 1 make the straight line.
    AnimationCurve linear({Keyframe{0.0f, 0.0f, 1.0f, 1.0f}, Keyframe{1.0f, 1.0f, 1.0f, 1.0f}});
    for (float t : {0.1f, 0.25f, 0.5f, 0.9f}) EXPECT_NEAR(linear.Evaluate(t), t, 1e-6f);
    // Flat tangents give the smooth step 3s^2 - 2s^3, over a span of 2 seconds.
    AnimationCurve flat({Keyframe{1.0f, 0.0f, 0.0f, 0.0f}, Keyframe{3.0f, 1.0f, 0.0f, 0.0f}});
    // Time is first scaled to the span: s = (1.5 - 1) / 2 = 0.25, so s^2 = 0.0625, s^3 = 0.015625
    // and the value is 0.15625. Using the seconds unscaled would give a different result.
    EXPECT_NEAR(flat.Evaluate(1.5f), 3 * 0.0625f - 2 * 0.015625f, 1e-6f);
    EXPECT_NEAR(flat.Evaluate(2.0f), 0.5f, 1e-6f);
    // The slope at a middle key is its inTangent on the left and its outTangent on the right.
    AnimationCurve bump({Keyframe{0.0f, 0.0f, 0.0f, 0.0f}, Keyframe{0.5f, 2.0f, 4.0f, -4.0f},
                         Keyframe{1.0f, 0.0f, 0.0f, 0.0f}});
    // Small enough for the curve's bend to matter little, large enough to stay clear of float
    // rounding. On the left side the bend makes the measured slope about 4.008 instead of 4, well
    // within the tolerance of 0.05.
    const float h = 1e-3f;
    EXPECT_NEAR((bump.Evaluate(0.5f) - bump.Evaluate(0.5f - h)) / h, 4.0f, 0.05f);
    EXPECT_NEAR((bump.Evaluate(0.5f + h) - bump.Evaluate(0.5f)) / h, -4.0f, 0.05f);
}

// Reads "keys" from a list of rows of named numbers, as content would.
class RowsVisitor : public Engine::FieldVisitor {
  public:
    explicit RowsVisitor(std::vector<std::map<std::string, float>> rows) : m_rows(std::move(rows)) {}
    void Field(std::string_view name, float& value) override {
        // The outer visitor has no row, so a number asked for outside a sequence keeps its value.
        if (m_row == nullptr) return;
        // A name missing from the row leaves `value` untouched, which is how a key's default
        // survives loading. The map is keyed by std::string and has no lookup by string_view,
        // hence the conversion.
        if (auto it = m_row->find(std::string(name)); it != m_row->end()) value = it->second;
    }
    void Sequence(std::string_view name, std::size_t, const std::function<void(std::size_t)>& resize,
                  const std::function<void(std::size_t, FieldVisitor&)>& element) override {
        sequenceNames.emplace_back(name);
        // The curve has to make room before the loop: `element` fills an entry by index and needs
        // it to exist.
        resize(m_rows.size());
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            RowsVisitor row({});
            // Points into this visitor's own rows, which stay unchanged during the loop, so the
            // pointer holds while `element` runs.
            row.m_row = &m_rows[i];
            element(i, row);
        }
    }
    // The remaining kinds are accepted and ignored; a value offered to them stays as it was.
    void Field(std::string_view, bool&) override {}
    void Field(std::string_view, int&) override {}
    void Field(std::string_view, long long&) override {}
    void Field(std::string_view, double&) override {}
    void Field(std::string_view, std::string&) override {}
    void Field(std::string_view, glm::vec2&) override {}
    void Field(std::string_view, glm::vec3&) override {}
    void Field(std::string_view, glm::vec4&) override {}
    void Enum(std::string_view, int&, const std::vector<std::pair<std::string, int>>&) override {}
    void Nested(std::string_view, const std::function<void(FieldVisitor&)>&) override {}
    void AssetReference(std::string_view, Engine::Asset*,
                        const std::function<bool(Engine::Asset*)>&) override {}
    void SceneReference(std::string_view, Engine::GameObject*,
                        const std::function<bool(Engine::GameObject*)>&) override {}
    void Polymorphic(std::string_view, const std::function<std::string()>&,
                     const std::function<bool(const std::string&)>&,
                     const std::function<void(FieldVisitor&)>&) override {}

    // Filled on the visitor whose Sequence is called, so the outer one lists the names asked for
    // at the top level.
    std::vector<std::string> sequenceNames;

  private:
    std::vector<std::map<std::string, float>> m_rows;
    // Borrowed from the outer visitor's m_rows; null except in the row visitors that Sequence
    // makes.
    std::map<std::string, float>* m_row = nullptr;
};

TEST(AnimationCurveTest, ContentBindsTheKeysByTheirAuthoredNames) {
    // The later key comes first, and each row leaves out one tangent, so that both sorting and
    // defaults are seen.
    RowsVisitor visitor({{{"time", 1.0f}, {"value", 2.0f}, {"inTangent", 0.5f}},
                         {{"time", 0.0f}, {"value", 1.0f}, {"outTangent", 3.0f}}});
    AnimationCurve curve;
    curve.Fields(visitor);
    EXPECT_EQ(visitor.sequenceNames, std::vector<std::string>{"keys"});
    // ASSERT, because the lines below index two keys.
    ASSERT_EQ(curve.Keys().size(), 2u);
    const Keyframe& first = curve.Keys()[0];
    const Keyframe& second = curve.Keys()[1];
    EXPECT_EQ(first.time, 0.0f);  // sorted by time after loading
    EXPECT_EQ(first.value, 1.0f);
    EXPECT_EQ(first.outTangent, 3.0f);
    EXPECT_EQ(first.inTangent, 0.0f);  // absent: the default
    EXPECT_EQ(second.value, 2.0f);
    EXPECT_EQ(second.inTangent, 0.5f);
    // Evaluation after loading must use the sorted keys: time 1 is the last key, with value 2.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 2.0f);
}

}  // namespace
