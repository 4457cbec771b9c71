#pragma once

#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace Engine {

// A box in its object's space: `center` and `size` are local, so the box turns and stretches with the
// transform. A box flattened by a zero scale is never hit.
class BoxCollider final : public Collider {
  public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) override;
    void Fields(FieldVisitor& f) override;
};

}  // namespace Engine
