/*
 * Puts children of known sizes under vertical and horizontal layout groups and compares the
 * rectangles they end up with, measured in the parent's space. Two tests change something and run
 * a frame, which is when a started scene refreshes its layout. The third arranges each row by a
 * direct call and needs no frame. Expected numbers follow from the parent being centred on its
 * origin, so a 200 x 300 column reaches from (-100, -150) to (100, 150).
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiTest.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/RectExpectations.h"

namespace {

using Engine::Rect;
using Engine::RectTransform;

using Testing::ExpectRect;
using Testing::InParent;

class LayoutGroups : public Testing::UiTest {
  protected:
    // Sets a size and no position, as placing the child is the group's task. The size counts along
    // an axis that the group does not control.
    RectTransform& child(Engine::GameObject& parent, const char* name, glm::vec2 size) {
        auto& rect = parent.CreateChild(name).AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        return rect;
    }
};

TEST_F(LayoutGroups, AVerticalGroupStacksActiveChildrenInsideItsPadding) {
    // A 200 x 300 column centred on its origin: its rectangle runs from (-100, -150) to (100, 150).
    auto& root = canvas();
    auto& column = root.CreateChild("Column");
    column.AddComponent<RectTransform>().SetSizeDelta({200, 300});
    auto& group = column.AddComponent<Engine::VerticalLayoutGroup>();
    // The order is left, right, top, bottom: 200 less 10 and 20 leaves a width of 170 starting at
    // -90, and the children start 30 below the top.
    group.padding = {10, 20, 30, 40};
    group.spacing = 5;
    group.childControlHeight = false;
    group.childForceExpandHeight = false;
    auto& first = child(column, "First", {80, 50});
    auto& skipped = child(column, "Skipped", {80, 70});
    skipped.gameObject().SetActive(false);
    auto& second = child(column, "Second", {80, 60});
    scene->Start();

    // Widths are controlled and expanded to the inner 170; heights are kept; from the top down.
    ExpectRect(InParent(first), {-90, 70, 170, 50});
    ExpectRect(InParent(second), {-90, 5, 170, 60});

    // The spare height goes above the children when they sit at the bottom, which the bottom padding
    // holds off; a changed padding shows at the next frame.
    group.childAlignment = Engine::TextAnchor::LowerLeft;
    group.padding.bottom = group.padding.top;
    RunFrames(1);
    // The bottom padding is now 30, so the second child rests on -150 + 30 = -120. The first
    // stands on top of it, at -120 + 60 + 5 = -55.
    ExpectRect(InParent(second), {-90, -120, 170, 60});
    ExpectRect(InParent(first), {-90, -55, 170, 50});
}

// A refresh arranges again only when something the arrangement depends on changed; each change below
// must still show at the next frame.
TEST_F(LayoutGroups, EveryChangeAnArrangementDependsOnShowsAtTheNextFrame) {
    auto& root = canvas();
    auto& column = root.CreateChild("Column");
    auto& columnRect = column.AddComponent<RectTransform>();
    columnRect.SetSizeDelta({200, 300});
    auto& group = column.AddComponent<Engine::VerticalLayoutGroup>();
    group.childControlHeight = false;
    group.childForceExpandHeight = false;
    auto& first = child(column, "First", {80, 50});
    auto& second = child(column, "Second", {80, 60});
    scene->Start();
    ExpectRect(InParent(first), {-100, 100, 200, 50});
    ExpectRect(InParent(second), {-100, 40, 200, 60});

    struct Case {
        const char* name;
        std::function<void()> change;
        Rect first, second;
    };
    // The cases build on one another and nothing is undone, so each expectation includes the
    // changes before it and the order cannot be altered freely. The height of 20 from the second
    // case, for instance, holds to the end.
    const Case cases[] = {
        {"a child moved from code is put back",
         [&] {
             second.SetAnchoredPosition({30, 30});
         },
         {-100, 100, 200, 50},
         {-100, 40, 200, 60}},
        {"a child resized along the line",
         [&] { first.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 20); },
         {-100, 130, 200, 20},
         {-100, 70, 200, 60}},
        {"the group's own rectangle",
         [&] {
             columnRect.SetSizeDelta({100, 300});
         },
         {-50, 130, 100, 20},
         {-50, 70, 100, 60}},
        {"a child switched off",
         [&] { first.gameObject().SetActive(false); },
         {-50, 130, 100, 20},
         {-50, 90, 100, 60}},
        {"a child switched back on",
         [&] { first.gameObject().SetActive(true); },
         {-50, 130, 100, 20},
         {-50, 70, 100, 60}},
        {"the spacing", [&] { group.spacing = 10; }, {-50, 130, 100, 20}, {-50, 60, 100, 60}},
        {"a child's pivot",
         [&] {
             // The rectangle must stay where it is although its pivot moves to the corner, so the
             // group has to work out a new position for the same place.
             first.SetPivot({0, 0});
         },
         {-50, 130, 100, 20},
         {-50, 60, 100, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        RunFrames(1);
        ExpectRect(InParent(first), c.first);
        ExpectRect(InParent(second), c.second);
    }
}

TEST_F(LayoutGroups, AHorizontalGroupSharesOrSpreadsTheFreeWidth) {
    struct Case {
        const char* name;
        bool controlWidth, expandWidth;
        Engine::TextAnchor alignment;
        float x[3];
        float width[3];
    };
    // A 300 x 100 row from (-150, -50); padding 10 left and right leaves 280; spacing 20; children 40, 60
    // and 20 wide.
    const Case cases[] = {
        {"controlled and expanded: equal shares",
         true,
         true,
         Engine::TextAnchor::UpperLeft,
         {-140, -40, 60},
         {80, 80, 80}},
        {"kept sizes from the left",
         false,
         false,
         Engine::TextAnchor::UpperLeft,
         {-140, -80, 0},
         {40, 60, 20}},
        {"kept sizes centred", false, false, Engine::TextAnchor::MiddleCenter, {-80, -20, 60}, {40, 60, 20}},
        {"expanded slots, children centred in them",
         false,
         true,
         Engine::TextAnchor::MiddleCenter,
         {-120, -20, 100},
         {40, 60, 20}},
    };
    auto& root = canvas();
    scene->Start();
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& row = root.CreateChild("Row" + std::to_string(index++));
        row.AddComponent<RectTransform>().SetSizeDelta({300, 100});
        auto& group = row.AddComponent<Engine::HorizontalLayoutGroup>();
        group.padding.left = group.padding.right = 10;
        group.spacing = 20;
        group.childControlWidth = c.controlWidth;
        group.childForceExpandWidth = c.expandWidth;
        // With height neither controlled nor expanded, the children keep their 30, and the
        // alignment alone decides the vertical place.
        group.childControlHeight = group.childForceExpandHeight = false;
        group.childAlignment = c.alignment;
        RectTransform* children[3] = {&child(row, "A", {40, 30}), &child(row, "B", {60, 30}),
                                      &child(row, "C", {20, 30})};
        // Called directly, and after the children exist, because no frame runs in this test to
        // arrange the row.
        group.Arrange();
        // Heights are kept; the alignment places them in the column's height.
        const float y = c.alignment == Engine::TextAnchor::UpperLeft ? 20.0f : -15.0f;
        for (int i = 0; i < 3; ++i) ExpectRect(InParent(*children[i]), {c.x[i], y, c.width[i], 30});
    }
}

}  // namespace
