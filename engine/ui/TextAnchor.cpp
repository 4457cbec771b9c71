#include "engine/ui/TextAnchor.h"

namespace Engine {

glm::vec2 AlignmentFraction(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace Engine
