/*
 * Checks that the world matrix a transform keeps agrees with one multiplied afresh from the local
 * matrices after the object, or something above it, changes. The parameterized test builds a small
 * tree, reads C's matrix and stamp, runs the change held by its case and compares both again. The
 * two plain tests use the same fixture for an object read before it has a parent, and for writes
 * that must leave the stamp as it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <ostream>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"

namespace {

// The product of the local matrices from the root down, worked out afresh.
glm::mat4 freshWorld(const Engine::GameObject& object) {
    const Engine::GameObject* parent = object.Parent();
    // For C this gives (A * B) * C, the recursion ending at the root, whose parent is null. The
    // tests compare floats exactly, so the grouping matters: A * (B * C) can round differently.
    return parent ? freshWorld(*parent) * object.transform().LocalMatrix() : object.transform().LocalMatrix();
}

// Roots A (holding B, holding C) and D, placed apart, rotated and scaled; C's world matrix is read (and
// kept) before the change of the case, then read again after it.
struct WorldCase {
    const char* name;
    std::function<void(Engine::GameObject& a, Engine::GameObject& b, Engine::GameObject& c,
                       Engine::GameObject& d)>
        change;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in messages
// instead of the raw bytes of the struct.
void PrintTo(const WorldCase& c, std::ostream* os) {
    *os << c.name;
}

// GetParam() may be called in the TEST_P body alone; the TEST_F bodies on this fixture run without
// a parameter.
class KeptWorldMatrix : public Testing::EngineTest, public ::testing::WithParamInterface<WorldCase> {};

TEST_P(KeptWorldMatrix, FollowsEveryChangeAboveIt) {
    auto& a = scene->CreateRoot("A");
    auto& b = a.CreateChild("B");
    auto& c = b.CreateChild("C");
    auto& d = scene->CreateRoot("D");
    a.transform().SetLocalPosition({1, 2, 3});
    b.transform().SetLocalRotation(glm::angleAxis(0.5f, glm::vec3(0, 0, 1)));
    b.transform().SetLocalScale({2, 2, 2});
    c.transform().SetLocalPosition({0, 1, 0});
    d.transform().SetLocalPosition({-5, 0, 0});
    d.transform().SetLocalScale({1, 3, 1});
    // A copy, so that it still holds the old matrix when it is compared after the change.
    const glm::mat4 before = c.transform().LocalToWorld();
    const auto stamp = c.transform().WorldStamp();
    ASSERT_EQ(before, freshWorld(c));

    GetParam().change(a, b, c, d);
    EXPECT_EQ(c.transform().LocalToWorld(), freshWorld(c));
    // Guards the case itself: with a change that left C where it was, a stale matrix would pass
    // the comparison above.
    EXPECT_NE(c.transform().LocalToWorld(), before);
    EXPECT_NE(c.transform().WorldStamp(), stamp);
    // glm stores matrices by column, so [3] is the translation column; vec3 drops its w.
    EXPECT_EQ(c.transform().Position(), glm::vec3(freshWorld(c)[3]));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptWorldMatrix,
    ::testing::Values(WorldCase{"TheRootMoves",
                                [](auto& a, auto&, auto&, auto&) {
                                    // Two levels above C, so the change has to reach it through B,
                                    // which is itself untouched.
                                    a.transform().SetLocalPosition({4, 0, 0});
                                }},
                      WorldCase{"TheParentTurns",
                                [](auto&, auto& b, auto&, auto&) {
                                    b.transform().SetLocalRotation(glm::angleAxis(1.0f, glm::vec3(0, 1, 0)));
                                }},
                      WorldCase{"TheParentGrows",
                                [](auto&, auto& b, auto&, auto&) {
                                    b.transform().SetLocalScale({3, 1, 1});
                                }},
                      WorldCase{"ItMovesInWorldSpace",
                                [](auto&, auto&, auto& c, auto&) {
                                    c.transform().SetPosition({7, 7, 7});
                                }},
                      WorldCase{"ItGoesUnderAnotherRootKeepingLocalValues",
                                [](auto&, auto&, auto& c, auto& d) { c.SetParent(&d, false); }},
                      WorldCase{"ItsParentGoesToTheRootsKeepingLocalValues",
                                [](auto&, auto& b, auto&, auto&) { b.SetParent(nullptr, false); }},
                      WorldCase{"ItGoesUnderAnotherRootThatThenMoves",
                                [](auto&, auto&, auto& c, auto& d) {
                                    c.SetParent(&d);
                                    (void)c.transform().LocalToWorld();
                                    // The read just before this keeps a matrix made under D.
                                    // Without it, C could still be due for an update from the move
                                    // to a new parent, and the case would not show that D's later
                                    // changes reach it.
                                    d.transform().SetLocalPosition({0, 9, 0});
                                }},
                      WorldCase{"AnObjectMadeAndAddedAboveItsParent",
                                [](auto& a, auto& b, auto&, auto&) {
                                    auto& between = a.CreateChild("Between");
                                    between.transform().SetLocalPosition({0, 0, 5});
                                    // The chain becomes A, Between, B, C. A is only moved and B
                                    // turns about z, so C's world z goes from 3 to 3 + 5 = 8.
                                    b.SetParent(&between, false);
                                }}),
    Testing::CaseName{});

TEST_F(KeptWorldMatrix, AnObjectReadBeforeItIsAddedFollowsItsNewParent) {
    auto& parent = scene->CreateRoot("Parent");
    parent.transform().SetLocalPosition({3, 0, 0});
    auto free = std::make_unique<Engine::GameObject>("Free");
    free->transform().SetLocalPosition({0, 1, 0});
    (void)free->transform().LocalToWorld();
    // The move leaves `free` null, so the object is reached through the returned reference from
    // here on.
    Engine::GameObject& added = parent.AddChild(std::move(free));
    EXPECT_EQ(added.transform().LocalToWorld(), freshWorld(added));
    // The parent's (3, 0, 0) plus the local (0, 1, 0); a matrix kept from the time without a
    // parent would give (0, 1, 0).
    EXPECT_EQ(added.transform().Position(), glm::vec3(3, 1, 0));
}

TEST_F(KeptWorldMatrix, SettingTheSameValuesAgainKeepsTheStamp) {
    auto& a = scene->CreateRoot("A");
    auto& b = a.CreateChild("B");
    a.transform().SetLocalPosition({1, 2, 3});
    b.transform().SetLocalScale({2, 2, 2});
    (void)b.transform().LocalToWorld();
    const auto stamp = b.transform().WorldStamp();
    a.transform().SetLocalPosition({1, 2, 3});
    b.transform().SetLocalScale({2, 2, 2});
    // glm::quat takes w first, so this is the identity, the rotation B has had from the start.
    b.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    EXPECT_EQ(b.transform().WorldStamp(), stamp);
    // A zero of the other sign is a change: it can turn a later division or angle the other way.
    a.transform().SetLocalPosition({1, 2, 3});
    // -0.0f == 0.0f is true for floats, so a setter that compared with plain == would see no
    // change here.
    b.transform().SetLocalPosition({-0.0f, 0, 0});
    // No matrix is read between the write and this line: the stamp has to tell of the change by
    // itself.
    EXPECT_NE(b.transform().WorldStamp(), stamp);
}

}  // namespace
