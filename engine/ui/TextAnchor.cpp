#include "engine/ui/TextAnchor.h"

namespace Engine {

glm::vec2 AlignmentFraction(TextAnchor anchor) {
    // The anchors run row by row, three to a row, from the upper left.
    const int index = static_cast<int>(anchor);
    const int column = index % 3;
    const int row = index / 3;
    return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

}  // namespace Engine
