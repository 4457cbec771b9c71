/*
 * Sets anchors, pivots, sizes and offsets on rect transforms and checks the rectangles that
 * result. Most tests hang a child under a 400 x 200 parent centred on its origin and measure it in
 * the parent's space. The same rule runs through them: the size is the anchors' span of the parent
 * plus the size delta, and the pivot sits at the anchored position, counted from the anchor
 * reference point. Later tests change the parent, the tree or the transform and expect the values
 * to follow. The last one works in screen pixels under a scaled canvas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "UiTest.h"
#include "engine/ui/RectTransform.h"
#include "support/RectExpectations.h"

namespace {

using Engine::Rect;
using Engine::RectTransform;

using Testing::ExpectRect;
using Testing::InParent;

// Allows for rounding in positions that are worked out from anchors, pivots and sizes.
void expectVec(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class RectTransformLayout : public Testing::UiTest {
  protected:
    // A 400 x 200 parent centred on its own origin: its rectangle runs from (-200, -100) to (200, 100).
    RectTransformLayout()
        : parent(scene->CreateRoot("Parent")), parentRect(parent.AddComponent<RectTransform>()) {
        parentRect.SetSizeDelta({400, 200});
    }
    // The parent is declared before its rectangle because the second reference is made from the
    // first.
    Engine::GameObject& parent;
    RectTransform& parentRect;
};

TEST_F(RectTransformLayout, AnchorsPivotAndSizePlaceTheRectangleInTheParent) {
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expected;
        glm::vec2 offsetMin, offsetMax;
    };
    // Take the stretched case with margins: the anchors span all of 400 x 200, and the delta of
    // (-20, -40) leaves 380 x 160, centred from (-190, -80). The offsets are the distances of the
    // two corners from their own anchors, hence (10, 20) and (-10, -20). Where both anchors
    // coincide, as in the centred case, the span is zero and the delta is the whole size.
    const Case cases[] = {
        {"centred",
         {0.5, 0.5},
         {0.5, 0.5},
         {0.5, 0.5},
         {10, 20},
         {100, 50},
         {-40, -5, 100, 50},
         {-40, -5},
         {60, 45}},
        {"lower left corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {5, 5},
         {50, 50},
         {-195, -95, 50, 50},
         {5, 5},
         {55, 55}},
        {"upper right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {20, 20},
         {170, 70, 20, 20},
         {-30, -30},
         {-10, -10}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5, 0.5},
         {0, 0},
         {-20, -40},
         {-190, -80, 380, 160},
         {10, 20},
         {-10, -20}},
        {"stretched across, pivot at the bottom",
         {0, 0.5},
         {1, 0.5},
         {0.5, 0},
         {0, 10},
         {0, 30},
         {-200, 10, 400, 30},
         {0, 10},
         {0, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& child = parent.CreateChild(c.name).AddComponent<RectTransform>();
        child.SetAnchorMin(c.anchorMin);
        child.SetAnchorMax(c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(InParent(child), c.expected);
        // Read back after the rectangle, to show that position and offsets are two views of the
        // same values: in the centred case 10 - 50 = -40 and 10 + 50 = 60.
        expectVec(child.AnchoredPosition(), c.anchoredPosition);
        expectVec(child.OffsetMin(), c.offsetMin);
        expectVec(child.OffsetMax(), c.offsetMax);
    }
}

TEST_F(RectTransformLayout, ANewRectTransformSitsAtAnchoredPositionZero) {
    auto& child = parent.CreateChild("Corner").AddComponent<RectTransform>();
    child.SetAnchorMin({1, 1});
    child.SetAnchorMax({1, 1});
    expectVec(child.AnchoredPosition(), {0, 0});
    // Moving the anchors moves the object while the anchored position stays zero, so its pivot
    // sits right on the parent's corner.
    EXPECT_EQ(child.transform().LocalPosition(), glm::vec3(200, 100, 0));
}

TEST_F(RectTransformLayout, ResizingAParentKeepsTheChildrensAnchoredPositions) {
    auto& corner = parent.CreateChild("Corner").AddComponent<RectTransform>();
    corner.SetAnchorMin({1, 1});
    corner.SetAnchorMax({1, 1});
    corner.SetAnchoredPosition({-10, -10});
    auto& stretched = parent.CreateChild("Fill").AddComponent<RectTransform>();
    stretched.SetAnchorMin({0, 0});
    stretched.SetAnchorMax({1, 1});
    stretched.SetSizeDelta({0, 0});
    auto& grandchild = stretched.gameObject().CreateChild("Top").AddComponent<RectTransform>();
    grandchild.SetAnchorMin({0.5, 1});
    grandchild.SetAnchorMax({0.5, 1});
    grandchild.SetAnchoredPosition({0, -5});

    parentRect.SetSizeDelta({600, 400});
    parentRect.SetPivot({0, 0});  // the parent's own rectangle now starts at its origin

    expectVec(corner.AnchoredPosition(), {-10, -10});
    // The parent now runs from (0, 0) to (600, 400). The corner child is centred at (590, 390) and
    // has the default size of 100 x 100, so it starts at (540, 340).
    ExpectRect(InParent(corner), {540, 340, 100, 100});
    ExpectRect(InParent(stretched), {0, 0, 600, 400});
    expectVec(grandchild.AnchoredPosition(), {0, -5});
    // The filling rectangle kept its centred pivot, so in its own space the top edge is at 200.
    // The grandchild is centred 5 below that, at 195, and starts at 145.
    ExpectRect(InParent(grandchild), {-50, 145, 100, 100});
}

TEST_F(RectTransformLayout, SizesFollowEveryChangeAboveThemOnceTheyHaveBeenAsked) {
    // A rectangle that stretches over its parent, below one that stretches over the 400 x 200 parent.
    auto& middle = parent.CreateChild("Middle").AddComponent<RectTransform>();
    middle.SetAnchorMin({0, 0});
    middle.SetAnchorMax({1, 1});
    middle.SetSizeDelta({-20, -20});
    auto& inner = middle.gameObject().CreateChild("Inner").AddComponent<RectTransform>();
    inner.SetAnchorMin({0, 0});
    inner.SetAnchorMax({0.5f, 1});
    inner.SetSizeDelta({0, 0});
    // The middle rectangle is 380 x 180, and the inner one takes half its width. Each size is
    // asked for before the next change, so a result kept from an earlier question would show up as
    // wrong.
    EXPECT_EQ(inner.GetRect().Size(), glm::vec2(190, 180));

    parentRect.SetSizeDelta({300, 100});
    EXPECT_EQ(inner.GetRect().Size(), glm::vec2(140, 80));

    // Moving the middle rectangle under another parent, then giving a plain object a rectangle.
    auto& other = scene->CreateRoot("Other").AddComponent<RectTransform>();
    other.SetSizeDelta({100, 60});
    middle.gameObject().SetParent(&other.gameObject(), false);
    // The same deltas under 100 x 60 give a middle of 80 x 40, and half of that width is 40.
    EXPECT_EQ(inner.GetRect().Size(), glm::vec2(40, 40));
    auto& plain = scene->CreateRoot("Plain");
    middle.gameObject().SetParent(&plain, false);
    // A parent without a rectangle counts as size zero, so the middle is (-20, -20) and the inner
    // one (-10, -20). Negative sizes are passed on, not cut off at zero.
    EXPECT_EQ(inner.GetRect().Size(), glm::vec2(-10, -20));
    plain.AddComponent<RectTransform>().SetSizeDelta({220, 120});
    // Adding a rectangle to the existing parent must reach two levels down: 220 x 120 gives a
    // middle of 200 x 100.
    EXPECT_EQ(inner.GetRect().Size(), glm::vec2(100, 100));
}

TEST_F(RectTransformLayout, OffsetsMoveOneCornerAndAnchorsKeepTheOffsets) {
    auto& panel = parent.CreateChild("Panel").AddComponent<RectTransform>();
    panel.SetAnchorMin({0, 0});
    panel.SetAnchorMax({1, 1});
    panel.SetSizeDelta({0, 0});
    panel.SetOffsetMin({10, 20});    // lower-left corner 10 right and 20 up
    panel.SetOffsetMax({-30, -40});  // upper-right corner 30 left and 40 down
    ExpectRect(InParent(panel), {-190, -80, 360, 140});
    expectVec(panel.OffsetMin(), {10, 20});
    expectVec(panel.OffsetMax(), {-30, -40});

    // Narrowing the anchors to the right half keeps both offsets, as fitting to a safe area needs.
    panel.SetAnchorMin({0.5, 0});
    expectVec(panel.OffsetMin(), {10, 20});
    expectVec(panel.OffsetMax(), {-30, -40});
    // The left anchor is now at the parent's centre, so the left edge is 0 + 10. The right edge
    // stays at 170, which leaves a width of 160.
    ExpectRect(InParent(panel), {10, -80, 160, 140});
}

TEST_F(RectTransformLayout, SizeHelpersAndParentEdgeInsets) {
    auto& child = parent.CreateChild("Child").AddComponent<RectTransform>();
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({0.5, 1});
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
    EXPECT_NEAR(child.GetRect().width, 120, 1e-3f);
    // The anchors span half of 400, so a width of 120 needs a delta of 120 - 200 = -80.
    EXPECT_NEAR(child.SizeDelta().x, -80, 1e-3f);

    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 40);
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 5, 60);
    // Each call settles one axis and leaves the other alone. From the top, 100 - 15 - 40 = 45, and
    // from the right, 200 - 5 - 60 = 135. The earlier width of 120 is replaced.
    ExpectRect(InParent(child), {135, 45, 60, 40});
}

TEST_F(RectTransformLayout, MovingTheTransformMovesTheAnchoredPosition) {
    auto& child = parent.CreateChild("Child").AddComponent<RectTransform>();
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({0, 0});
    child.transform().SetPosition({-150, -50, 0});
    // The parent stands at the world origin, so the given position is also the local one. Counted
    // from the corner at (-200, -100), it is (50, 50).
    expectVec(child.AnchoredPosition(), {50, 50});
}

using RectTransformOnScreen = Testing::UiTest;

TEST_F(RectTransformOnScreen, ScreenRectFollowsScaleAndRotationAndAZeroScaleHitsNothing) {
    auto& root = canvas();
    root.GetComponent<Engine::Canvas>()->SetScaleFactor(2.0f);
    scene->Start();
    auto& object = image(root, "Box", {50, 100}, {100, 40});
    auto& rect = *object.GetComponent<RectTransform>();
    // The scale factor and the new box are brought up to date by hand, since no frame runs before
    // the first check.
    Engine::Canvas::RefreshAll(*scene);

    ExpectRect(rect.ScreenRect(), {100, 200, 200, 80});
    // The box ends at (300, 280), so these points lie just inside and just outside its right edge.
    EXPECT_TRUE(rect.ContainsScreenPoint({299, 279}));
    EXPECT_FALSE(rect.ContainsScreenPoint({301, 250}));

    // A new pivot keeps the anchored position: the centre now sits where the corner was, (100, 200).
    rect.SetPivot({0.5, 0.5});
    object.transform().SetLocalEulerAngles({0, 0, 90});
    // A quarter turn swaps the 200 x 80 sides around the centre. The point (100, 290) is inside
    // because of the turn, and (190, 200), which an unturned box would hold, is outside.
    ExpectRect(rect.ScreenRect(), {60, 100, 80, 200});
    EXPECT_TRUE(rect.ContainsScreenPoint({100, 290}));
    EXPECT_FALSE(rect.ContainsScreenPoint({190, 200}));

    object.transform().SetLocalScale({0, 1, 1});
    // Flattened to no width, the box must not even contain its own centre.
    EXPECT_FALSE(rect.ContainsScreenPoint(rect.ScreenCenter()));
}

}  // namespace
