/*
 * Builds a parent with two children and feeds each rect transform its fields from a small table
 * instead of a content file. The children are read first, while the parent still lacks its
 * authored size, and the scene starts after the last read. The checks then show that anchors and
 * anchored positions were resolved against the size the parent ended up with, not the one it had
 * when each child was read.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "UiTest.h"
#include "engine/content/Fields.h"

namespace {

// Reads 2D vectors from a table, as a content file would give them; everything else stays absent.
class VectorFields final : public Engine::FieldVisitor {
  public:
    explicit VectorFields(std::map<std::string, glm::vec2> values) : m_values(std::move(values)) {}

    // A name missing from the table leaves the value as the caller passed it, so a component keeps
    // its own default for that field. The misspelling of a key would therefore go unnoticed here
    // and show up as a default.
    void Field(std::string_view name, glm::vec2& value) override {
        if (auto it = m_values.find(std::string(name)); it != m_values.end()) value = it->second;
    }
    void Field(std::string_view, bool&) override {}
    void Field(std::string_view, int&) override {}
    void Field(std::string_view, long long&) override {}
    void Field(std::string_view, float&) override {}
    void Field(std::string_view, double&) override {}
    void Field(std::string_view, std::string&) override {}
    void Field(std::string_view, glm::vec3&) override {}
    void Field(std::string_view, glm::vec4&) override {}
    void Enum(std::string_view, int&, const std::vector<std::pair<std::string, int>>&) override {}
    // The callbacks are not called, so nothing inside a nested object, a sequence or a polymorphic
    // value is visited.
    void Nested(std::string_view, const std::function<void(FieldVisitor&)>&) override {}
    void Sequence(std::string_view, std::size_t, const std::function<void(std::size_t)>&,
                  const std::function<void(std::size_t, FieldVisitor&)>&) override {}
    void AssetReference(std::string_view, Engine::Asset*,
                        const std::function<bool(Engine::Asset*)>&) override {}
    void SceneReference(std::string_view, Engine::GameObject*,
                        const std::function<bool(Engine::GameObject*)>&) override {}
    void Polymorphic(std::string_view, const std::function<std::string()>&,
                     const std::function<bool(const std::string&)>&,
                     const std::function<void(FieldVisitor&)>&) override {}

  private:
    std::map<std::string, glm::vec2> m_values;
};

using AuthoredRect = Testing::UiTest;

TEST_F(AuthoredRect, AnAuthoredAnchoredPositionCountsAgainstTheParentAsFinallyBuilt) {
    auto& parent = scene->CreateRoot("Parent");
    auto& parentRect = parent.AddComponent<Engine::RectTransform>();
    auto& child = parent.CreateChild("Corner");
    child.transform().SetLocalPosition({999, 999, 3});  // an object position that a rect transform replaces
    auto& childRect = child.AddComponent<Engine::RectTransform>();
    auto& plain = parent.CreateChild("Plain").AddComponent<Engine::RectTransform>();

    // The child is read before its parent has its size.
    VectorFields childFields(
        {{"anchorMin", {1, 1}}, {"anchorMax", {1, 1}}, {"anchoredPosition", {-10, -10}}});
    childRect.Fields(childFields);
    VectorFields plainFields({{"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}});
    plain.Fields(plainFields);
    VectorFields parentFields({{"sizeDelta", {400, 200}}});
    // The parent's size arrives last on purpose: reading it before the children would let the test
    // pass even if positions were fixed at read time.
    parentRect.Fields(parentFields);
    scene->Start();

    EXPECT_EQ(childRect.AnchoredPosition(), glm::vec2(-10, -10));
    // The upper right corner of a centred 400 x 200 parent is (200, 100), and 10 less each way
    // gives (190, 90). The 999s are gone, but the depth of 3 survives because a rect transform
    // places x and y.
    EXPECT_EQ(child.transform().LocalPosition(), glm::vec3(190, 90, 3));
    // Absent, the anchored position is a new rect transform's: zero.
    EXPECT_EQ(plain.AnchoredPosition(), glm::vec2(0, 0));
    // Anchored to the lower left corner with no offset, the pivot lands on (-200, -100).
    EXPECT_EQ(plain.transform().LocalPosition(), glm::vec3(-200, -100, 0));
}

}  // namespace
