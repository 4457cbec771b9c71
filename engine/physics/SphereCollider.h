#pragma once

#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace Engine {

// A sphere around a local `center`; its world radius is `radius` times the largest of the transform's
// world scale factors, so it stays round under any scale.
class SphereCollider final : public Collider {
  public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) override;
    void Fields(FieldVisitor& f) override;
};

}  // namespace Engine
