#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/EnumNames.h"

namespace Engine {

// Where content sits inside a rectangle: text in its box, children in a layout group.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The anchor as fractions of the free space: x from the left (0, 0.5, 1), y from the top (0, 0.5, 1).
glm::vec2 AlignmentFraction(TextAnchor anchor);

template <>
struct EnumNames<TextAnchor> {
    static const std::vector<std::pair<std::string, TextAnchor>>& Get();
};

}  // namespace Engine
