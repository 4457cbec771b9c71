#pragma once

#include <glm/vec3.hpp>

namespace Engine {

class Collider;

// Where a ray met a collider: the world point, the shape's outward unit normal there, and the distance
// from the ray's origin along its direction.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace Engine
