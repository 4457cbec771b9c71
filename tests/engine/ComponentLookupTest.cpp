#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

struct Shape : Engine::Component {};
struct Circle : Shape {};
struct Square : Shape {};
struct Tagged {
    virtual ~Tagged() = default;
};
struct TaggedSquare : Square, Tagged {};

using ComponentLookup = Testing::EngineTest;

// Lookups are kept on the object between calls: every answer below follows one that was asked and kept
// before the component that changes it was added.
TEST_F(ComponentLookup, AnAddedComponentIsFoundByEveryTypeItIsAfterAMissWasKept) {
    auto& object = scene->CreateRoot("Object");
    EXPECT_EQ(object.GetComponent<Shape>(), nullptr);
    EXPECT_EQ(object.GetComponent<Tagged>(), nullptr);
    EXPECT_TRUE(object.GetComponents<Shape>().empty());

    auto& circle = object.AddComponent<Circle>();
    EXPECT_EQ(object.GetComponent<Shape>(), &circle);
    EXPECT_EQ(object.GetComponent<Circle>(), &circle);
    EXPECT_EQ(object.GetComponent<Square>(), nullptr);
    EXPECT_EQ(object.GetComponent<Tagged>(), nullptr);

    // A second shape comes after the first for the base type, and is the only one of its own types.
    auto& square = object.AddComponent<TaggedSquare>();
    EXPECT_EQ(object.GetComponent<Shape>(), &circle);
    EXPECT_EQ(object.GetComponent<Square>(), &square);
    EXPECT_EQ(object.GetComponent<Tagged>(), static_cast<Tagged*>(&square));
    EXPECT_EQ(object.GetComponents<Shape>(), (std::vector<Shape*>{&circle, &square}));
}

TEST_F(ComponentLookup, ObjectsKeepTheirOwnAnswersAndSearchesBelowSeeNewComponents) {
    auto& parent = scene->CreateRoot("Parent");
    auto& child = parent.CreateChild("Child");
    auto& found = parent.AddComponent<Circle>();
    EXPECT_EQ(child.GetComponent<Circle>(), nullptr);
    EXPECT_EQ(child.GetComponentInParent<Circle>(), &found);
    EXPECT_EQ(parent.GetComponentsInChildren<Circle>(), (std::vector<Circle*>{&found}));

    auto& below = child.AddComponent<Circle>();
    EXPECT_EQ(child.GetComponentInParent<Circle>(), &below);
    EXPECT_EQ(parent.GetComponentsInChildren<Circle>(), (std::vector<Circle*>{&found, &below}));
    EXPECT_EQ(parent.GetComponent<Circle>(), &found);
}

}  // namespace
