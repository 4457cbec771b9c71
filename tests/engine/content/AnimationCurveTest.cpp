#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/content/AnimationCurve.h"
#include "engine/content/Fields.h"

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;

TEST(AnimationCurveTest, FactoriesGiveConstantAndStraightCurves) {
    const AnimationCurve constant = AnimationCurve::Constant(0.7f);
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f);
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.9f, 1.0f}) {
        EXPECT_FLOAT_EQ(constant.Evaluate(t), 0.7f) << t;
        EXPECT_NEAR(line.Evaluate(t), 1.0f + 2.0f * t, 1e-5f) << t;
    }
}

TEST(AnimationCurveTest, HermiteBetweenKeysHoldsTheEndsOutside) {
    // Flat tangents: the smoothstep shape between 0 and 1.
    const AnimationCurve ease({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_FLOAT_EQ(ease.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(ease.Evaluate(2.0f), 1.0f);

    // Three keys, given out of order; the slope at the middle key is its tangent on both sides.
    const AnimationCurve bump(
        {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 2.0f, 4.0f, -4.0f}});
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 2.0f);
    const float h = 1e-3f;
    EXPECT_NEAR((bump.Evaluate(0.5f) - bump.Evaluate(0.5f - h)) / h, 4.0f, 0.05f);
    EXPECT_NEAR((bump.Evaluate(0.5f + h) - bump.Evaluate(0.5f)) / h, -4.0f, 0.05f);
    EXPECT_FLOAT_EQ(bump.Evaluate(1.0f), 0.0f);

    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve({{0.3f, 5.0f, 1.0f, 1.0f}}).Evaluate(0.9f), 5.0f);
}

// Reads "keys" from a list of rows of named numbers, as content would.
class RowsVisitor : public Engine::FieldVisitor {
  public:
    explicit RowsVisitor(std::vector<std::map<std::string, float>> rows) : m_rows(std::move(rows)) {}
    void Field(std::string_view name, float& value) override {
        if (m_row == nullptr) return;
        if (auto it = m_row->find(std::string(name)); it != m_row->end()) value = it->second;
    }
    void Sequence(std::string_view name, const std::function<void(std::size_t)>& resize,
                  const std::function<void(std::size_t, FieldVisitor&)>& element) override {
        sequenceNames.emplace_back(name);
        resize(m_rows.size());
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            RowsVisitor row({});
            row.m_row = &m_rows[i];
            element(i, row);
        }
    }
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
    void AssetReference(std::string_view, const std::function<bool(Engine::Asset*)>&) override {}
    void SceneReference(std::string_view, const std::function<bool(Engine::GameObject*)>&) override {}
    void Polymorphic(std::string_view, const std::function<bool(const std::string&)>&,
                     const std::function<void(FieldVisitor&)>&) override {}

    std::vector<std::string> sequenceNames;

  private:
    std::vector<std::map<std::string, float>> m_rows;
    std::map<std::string, float>* m_row = nullptr;
};

TEST(AnimationCurveTest, ContentBindsTheKeysByTheirAuthoredNames) {
    RowsVisitor visitor({{{"time", 1.0f}, {"value", 2.0f}, {"inTangent", 0.5f}},
                         {{"time", 0.0f}, {"value", 1.0f}, {"outTangent", 3.0f}}});
    AnimationCurve curve;
    curve.Fields(visitor);
    EXPECT_EQ(visitor.sequenceNames, std::vector<std::string>{"keys"});
    ASSERT_EQ(curve.keys.size(), 2u);
    const Keyframe& first = curve.keys[0];
    const Keyframe& second = curve.keys[1];
    EXPECT_EQ(first.time, 0.0f);  // sorted by time after loading
    EXPECT_EQ(first.value, 1.0f);
    EXPECT_EQ(first.outTangent, 3.0f);
    EXPECT_EQ(first.inTangent, 0.0f);  // absent: the default
    EXPECT_EQ(second.value, 2.0f);
    EXPECT_EQ(second.inTangent, 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 2.0f);
}

}  // namespace
