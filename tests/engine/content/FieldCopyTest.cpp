/*
 * Copies fields between objects with CopyFields and checks what arrives. The first tests use
 * settings assets, once with every kind of field filled and once mostly empty, over targets that
 * already hold other values. Another covers references into a scene, which must still point to the
 * same objects. The last passes field-declaring functions instead of objects, so that two
 * unrelated types can be matched by field name and kind.
 */
#include "engine/content/FieldCopy.h"

#include <gtest/gtest.h>

#include "ContentFixtureTypes.h"
#include "engine/scene/GameObject.h"

namespace {

using namespace Testing::Content;

// A settings asset far from its defaults in every kind of field.
void fill(FixtureSettings& s, FixtureNode& node, FixtureNode& other) {
    s.count = 42;
    // Needs more than 32 bits: narrowed to an int on the way, it would become 0.
    s.big = 1LL << 40;
    s.speed = -3.5f;
    s.ratio = 0.125;
    s.enabled = false;
    s.title = "copied";
    s.drag = {2.0f, 0.5f};
    s.offset = {1.0f, 2.0f, 3.0f};
    s.tint = {0.1f, 0.2f, 0.3f, 0.4f};
    // Third has the value 5 but stands at position 2 in the list, so mixing up value and position
    // would show.
    s.kind = FixtureKind::Third;
    s.numbers = {7, 8, 9};
    s.row = {"nested", 4.0f};
    s.rows = {{"a", 1.0f}, {"b", 2.0f}};
    auto circle = std::make_unique<FixtureCircle>();
    circle->radius = 6.0f;
    s.shape = std::move(circle);
    auto square = std::make_unique<FixtureSquare>();
    square->side = 3.0f;
    s.shapes.push_back(std::move(square));
    // An empty entry among owned rows has to stay in its place, neither dropped nor filled.
    s.shapes.push_back(nullptr);
    // The asset does not own its nodes: the caller's two nodes must outlive it.
    s.first = &node;
    s.nodes = {&other, nullptr, &node};
}

TEST(FieldCopy, EveryKindOfFieldTakesTheSourceValue) {
    FixtureNode node, other;
    FixtureSettings source;
    fill(source, node, other);
    FixtureSettings target;
    // Three rows against the source's two, so the copy has to shrink the list as well as overwrite
    // it.
    target.rows = {{"stale", 9.0f}, {"stale", 9.0f}, {"stale", 9.0f}};
    // A square where the source has a circle: writing into the existing object would not do, as
    // its class must change too.
    target.shape = std::make_unique<FixtureSquare>();

    Engine::CopyFields(source, target);

    EXPECT_EQ(target.count, 42);
    EXPECT_EQ(target.big, 1LL << 40);
    EXPECT_EQ(target.speed, -3.5f);
    EXPECT_EQ(target.ratio, 0.125);
    EXPECT_FALSE(target.enabled);
    EXPECT_EQ(target.title, "copied");
    EXPECT_EQ(target.drag, glm::vec2(2.0f, 0.5f));
    EXPECT_EQ(target.offset, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(target.tint, glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(target.kind, FixtureKind::Third);
    EXPECT_EQ(target.numbers, (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(target.row.name, "nested");
    EXPECT_EQ(target.row.weight, 4.0f);
    // ASSERT, because the next lines index the rows.
    ASSERT_EQ(target.rows.size(), 2u);
    EXPECT_EQ(target.rows[1].name, "b");
    EXPECT_EQ(target.rows[1].weight, 2.0f);
    EXPECT_EQ(target.first, &node);
    EXPECT_EQ(target.nodes, (std::vector<FixtureNode*>{&other, nullptr, &node}));

    // Owned rows are made anew, of the source row's class, and hold its values.
    auto* circle = dynamic_cast<FixtureCircle*>(target.shape.get());
    ASSERT_NE(circle, nullptr);
    // Both sides hold a unique_ptr, so sharing one object would delete it twice.
    EXPECT_NE(circle, source.shape.get());
    EXPECT_EQ(circle->radius, 6.0f);
    ASSERT_EQ(target.shapes.size(), 2u);
    auto* square = dynamic_cast<FixtureSquare*>(target.shapes[0].get());
    ASSERT_NE(square, nullptr);
    // The same rule holds for owned rows inside a list.
    EXPECT_NE(square, source.shapes[0].get());
    EXPECT_EQ(square->side, 3.0f);
    EXPECT_EQ(target.shapes[1], nullptr);

    // The source is only read.
    EXPECT_EQ(source.count, 42);
    EXPECT_EQ(source.rows.size(), 2u);
    EXPECT_EQ(dynamic_cast<FixtureCircle*>(source.shape.get())->radius, 6.0f);
}

TEST(FieldCopy, EmptyFieldsOfTheSourceEmptyTheTarget) {
    FixtureSettings source;
    // A default settings asset starts with the numbers {1, 2}. The shape, shapes and first node
    // are empty by default and need no clearing.
    source.numbers.clear();
    FixtureNode node;
    FixtureSettings target;
    target.shape = std::make_unique<FixtureCircle>();
    target.shapes.push_back(std::make_unique<FixtureCircle>());
    target.first = &node;

    // An empty source field is a value to copy, not a reason to skip: the target's own numbers,
    // shapes and reference must go.
    Engine::CopyFields(source, target);

    EXPECT_TRUE(target.numbers.empty());
    EXPECT_EQ(target.shape, nullptr);
    EXPECT_TRUE(target.shapes.empty());
    EXPECT_EQ(target.first, nullptr);
}

TEST(FieldCopy, SceneReferencesKeepTheirObjectAndComponent) {
    Engine::GameObject root("Root");
    auto& a = root.CreateChild("A");
    auto& b = root.CreateChild("B");
    auto& partner = b.AddComponent<FixtureMover>();
    FixtureNode node;
    // Neither mover is attached to an object; copying needs just their fields.
    FixtureMover source;
    source.speed = 4.0f;
    source.target = &a;
    source.partner = &partner;
    source.node = &node;
    // Listed in the opposite order to their creation, so that the order of the list is checked
    // too.
    source.targets = {&b, &a};
    FixtureMover target;

    Engine::CopyFields(source, target);

    EXPECT_EQ(target.speed, 4.0f);
    EXPECT_EQ(target.target, &a);
    EXPECT_EQ(target.partner, &partner);
    EXPECT_EQ(target.node, &node);
    EXPECT_EQ(target.targets, (std::vector<Engine::GameObject*>{&b, &a}));
    // Never set in the source, so it arrives as null.
    EXPECT_EQ(target.pattern, nullptr);
}

// A target of another shape takes the fields whose names and kinds it shares and keeps the rest.
TEST(FieldCopy, OnlyFieldsOfTheSameNameAndKindPassBetweenShapes) {
    FixtureRow source{"shared", 8.0f};
    FixtureLabel target;  // declares "text" only
    target.text = "kept";
    // This form takes two functions that show their fields to a visitor, so the two sides need no
    // common type.
    Engine::CopyFields([&source](Engine::FieldVisitor& f) { source.Fields(f); },
                       [&target](Engine::FieldVisitor& f) { target.Fields(f); });
    EXPECT_EQ(target.text, "kept");

    // Declares the shared names in the opposite order to FixtureRow, so a match by position would
    // fail.
    struct Renamed {
        std::string name = "old";
        int weight = 1;  // a different kind under a shared name
        void Fields(Engine::FieldVisitor& f) {
            f.Field("weight", weight);
            f.Field("name", name);
        }
    } renamed;
    Engine::CopyFields([&source](Engine::FieldVisitor& f) { source.Fields(f); },
                       [&renamed](Engine::FieldVisitor& f) { renamed.Fields(f); });
    EXPECT_EQ(renamed.name, "shared");
    // The source's weight is the float 8, and it is not converted: a shared name with another kind
    // keeps the target's 1.
    EXPECT_EQ(renamed.weight, 1);
}

}  // namespace
