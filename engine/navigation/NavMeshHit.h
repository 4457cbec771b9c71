#pragma once

#include <glm/vec3.hpp>
#include <limits>

namespace Engine {

// The answer of a navigation mesh sampling. On a miss `hit` is false, `position` is the point that was
// sampled (never an undefined position, so a caller that ignores the miss walks to the point it asked
// for) and `distance` is infinite.
struct NavMeshHit {
    glm::vec3 position{0.0f};
    float distance = std::numeric_limits<float>::infinity();
    bool hit = false;
};

}  // namespace Engine
