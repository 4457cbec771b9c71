/*
 * Helpers for layout tests, one shifting a rectangle by its transform's local position, the other
 * comparing rectangles within 0.001.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace Testing {

// A child's rectangle in its parent's space.
inline Engine::Rect InParent(const Engine::RectTransform& rect) {
    // Only the origin moves: own x of -50 at local x 10 gives -40. Scale and rotation are ignored.
    const Engine::Rect own = rect.GetRect();
    const glm::vec3 at = rect.transform().LocalPosition();
    return {at.x + own.x, at.y + own.y, own.width, own.height};
}

inline void ExpectRect(const Engine::Rect& actual, const Engine::Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

}  // namespace Testing
