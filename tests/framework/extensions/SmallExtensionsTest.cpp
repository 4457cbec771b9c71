/*
 * Covers the small helpers for floats, ints, arrays, transforms and UI rectangles. The number and
 * array tests pass values straight in, while the transform tests build a few game objects and read
 * the result back from them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/extensions/ArrayExtension.h"
#include "framework/extensions/FloatExtension.h"
#include "framework/extensions/IntExtension.h"
#include "framework/extensions/RectTransformExtension.h"
#include "framework/extensions/TransformExtension.h"

namespace {

using namespace Quillon::Extensions;

TEST(FloatExtension, ClampAngleBringsAllThreeValuesIntoAHalfTurnFirst) {
    struct Case {
        float angle, min, max, result;
    };
    // The angle and both limits are first brought to between -180 and 180, and only then clamped.
    // So 200 becomes -160 and stops at -30, and a range of 330 to 30 becomes -30 to 30, which lets
    // 10 through. A full range of 0 to 360 collapses to 0 to 0, so 180 gives 0.
    for (const Case& c : std::vector<Case>{{350, -30, 30, -10},
                                           {200, -30, 30, -30},
                                           {90, -30, 30, 30},
                                           {720, -30, 30, 0},
                                           {-370, -30, 30, -10},
                                           {180, 0, 360, 0},
                                           {10, 330, 30, 10},
                                           {45, 0, 90, 45}})
        EXPECT_FLOAT_EQ(FloatExtension::ClampAngle(c.angle, c.min, c.max), c.result)
            << c.angle << " in " << c.min << ".." << c.max;
    // An infinite angle must not spin forever.
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(std::isnan(FloatExtension::ClampAngle(inf, -30, 30)));
}

TEST(IntExtension, IsBetweenIncludesBothEnds) {
    EXPECT_TRUE(IntExtension::IsBetween(1, 1, 3));
    EXPECT_TRUE(IntExtension::IsBetween(3, 1, 3));
    EXPECT_FALSE(IntExtension::IsBetween(4, 1, 3));
    // The limits are not reordered: with the larger one first, no value is between them.
    EXPECT_FALSE(IntExtension::IsBetween(2, 3, 1));
}

TEST(ArrayExtension, ContainsNeverFindsANullItem) {
    int a = 1, b = 2;
    std::vector<int*> items{&a, nullptr};
    EXPECT_TRUE(ArrayExtension::Contains(items, &a));
    EXPECT_FALSE(ArrayExtension::Contains(items, &b));
    // The list does hold a null pointer, so a plain comparison would have answered true.
    EXPECT_FALSE(ArrayExtension::Contains(items, static_cast<int*>(nullptr)));
}

TEST(TransformExtension, SnapToPointParentsAtTheOriginAndScaleResetIsOptional) {
    Engine::GameObject root("Root");
    auto& point = root.CreateChild("Point");
    point.transform().SetLocalPosition({5, 0, 0});
    auto& item = root.CreateChild("Item");
    item.transform().SetLocalPosition({1, 2, 3});
    item.transform().SetLocalEulerAngles({0, 90, 0});
    // The item starts with its own position, rotation and scale, so a value the snap failed to
    // reset would show.
    item.transform().SetLocalScale(glm::vec3(2.0f));

    TransformExtension::SnapToPoint(item.transform(), point.transform());
    EXPECT_EQ(item.Parent(), &point);
    EXPECT_EQ(item.transform().LocalPosition(), glm::vec3(0.0f));
    // glm takes w first, so this is the identity rotation.
    EXPECT_EQ(item.transform().LocalRotation(), glm::quat(1, 0, 0, 0));
    // The local position is zero, so the world position is that of the point.
    EXPECT_EQ(item.transform().Position(), glm::vec3(5, 0, 0));

    TransformExtension::SnapToPointWithScaleReset(item.transform(), root.transform());
    EXPECT_EQ(item.Parent(), &root);
    EXPECT_EQ(item.transform().LocalScale(), glm::vec3(1.0f));

    TransformExtension::SetLocalY(item.transform(), 4);
    // SetX works on the world position. The parent is now the root, which has not been moved, so
    // world and local x agree and 7 can be read back locally.
    TransformExtension::SetX(item.transform(), 7);
    TransformExtension::SetLocalScaleZ(item.transform(), 3);
    EXPECT_EQ(item.transform().LocalPosition(), glm::vec3(7, 4, 0));
    EXPECT_EQ(item.transform().LocalScale(), glm::vec3(1, 1, 3));
}

TEST(RectTransformExtension, EdgesAreInsetsFromTheirAnchors) {
    Engine::GameObject parent("Panel");
    Engine::RectTransform::Require(parent).SetSizeDelta({200, 100});
    auto& rect = Engine::RectTransform::Require(parent.CreateChild("Fill"));
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    // The calls nest from the inside out, left, right, bottom, then top. Each returns the
    // rectangle it was given, and this is what makes the nesting possible.
    auto& same = RectTransformExtension::Top(
        RectTransformExtension::Bottom(
            RectTransformExtension::Right(RectTransformExtension::Left(rect, 10), 20), 5),
        15);
    EXPECT_EQ(&same, &rect);
    EXPECT_EQ(rect.OffsetMin(), glm::vec2(10, 5));
    // Offsets from the upper anchors point inwards as negative numbers, so insets of 20 and 15 are
    // stored as -20 and -15. In the 200 by 100 panel this leaves 170 by 80.
    EXPECT_EQ(rect.OffsetMax(), glm::vec2(-20, -15));
}

}  // namespace
