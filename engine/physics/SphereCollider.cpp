/*
 * Finds where a unit ray enters the sphere by projecting the centre onto the ray and stepping back
 * by half the chord. It works in world space throughout, with centre and radius derived from the
 * transform on each cast.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"

ENGINE_REGISTER_TYPE(Engine::Component, Engine::SphereCollider);

namespace Engine {

std::optional<RaycastHit> SphereCollider::Raycast(const Ray& ray, float maxDistance) {
    const Transform& t = transform();
    const glm::vec3 scale = glm::abs(t.LossyScale());
    const float r = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
    if (!(r > 0.0f)) return std::nullopt;
    const glm::vec3 c = glm::vec3(t.LocalToWorld() * glm::vec4(center, 1.0f));
    const glm::vec3 toCenter = c - ray.origin;
    if (glm::dot(toCenter, toCenter) <= r * r) return std::nullopt;  // starts inside
    const float along = glm::dot(toCenter, ray.direction);
    const float squaredMiss = glm::dot(toCenter, toCenter) - along * along;
    // The origin is already known to be outside, so a negative projection means the whole sphere
    // lies behind the ray.
    if (along < 0.0f || squaredMiss > r * r) return std::nullopt;
    // With r = 5, along = 10 and a miss of 3, half the chord is sqrt(25 - 9) = 4 and the entry
    // lies at 6.
    const float distance = along - std::sqrt(r * r - squaredMiss);
    if (!(distance <= maxDistance)) return std::nullopt;

    RaycastHit hit;
    hit.collider = this;
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.normal = glm::normalize(hit.point - c);
    return hit;
}

void SphereCollider::Fields(FieldVisitor& f) {
    f.Field("center", center);
    f.Field("radius", radius);
}

}  // namespace Engine
