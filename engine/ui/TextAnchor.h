#pragma once

#include <glm/vec2.hpp>

#include "engine/content/EnumNames.h"

namespace Engine {

// Where content sits inside a rectangle: text in its box, children in a layout group.
#define ENGINE_TEXT_ANCHORS(X) \
    X(UpperLeft, 0)            \
    X(UpperCenter, 1)          \
    X(UpperRight, 2)           \
    X(MiddleLeft, 3)           \
    X(MiddleCenter, 4)         \
    X(MiddleRight, 5)          \
    X(LowerLeft, 6)            \
    X(LowerCenter, 7)          \
    X(LowerRight, 8)
ENGINE_NAMED_ENUM(TextAnchor, ENGINE_TEXT_ANCHORS);

// The anchor as fractions of the free space: x from the left (0, 0.5, 1), y from the top (0, 0.5, 1).
glm::vec2 AlignmentFraction(TextAnchor anchor);

}  // namespace Engine
