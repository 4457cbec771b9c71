/*
 * Tests a ray against the box by slabs: on each local axis the ray is cut by a pair of planes, and
 * it hits when the latest entry comes no later than the earliest exit. The axis of that latest
 * entry also tells which face was met, and so the normal. The transform is read on each cast, so a
 * moved object needs no update here.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"

ENGINE_REGISTER_TYPE(Engine::Component, Engine::BoxCollider);

namespace Engine {

// The ray is carried into the box's own space, where the box is axis-aligned; the map is linear, so the
// ray's parameter there is still the world distance.
std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) {
    const glm::mat4 toWorld = transform().LocalToWorld();
    const float determinant = glm::determinant(glm::mat3(toWorld));
    // A matrix that flattens space has no inverse, so such a box is a miss.
    if (!std::isfinite(determinant) || std::abs(determinant) < 1e-12f) return std::nullopt;
    const glm::mat4 toLocal = glm::inverse(toWorld);
    const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
    // Left unnormalised on purpose. At scale 2 a unit direction becomes 0.5 long; from world x =
    // -5 the default box is entered at (-0.5 + 2.5) / 0.5 = 4, the world distance.
    const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    const glm::vec3 half = glm::abs(size) * 0.5f;
    const glm::vec3 lo = center - half, hi = center + half;

    float enter = -INFINITY, exit = INFINITY;
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to the planes would divide by zero; it either misses outright or is not
        // limited by this axis.
        if (direction[axis] == 0.0f) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return std::nullopt;
            continue;
        }
        float t0 = (lo[axis] - origin[axis]) / direction[axis];
        float t1 = (hi[axis] - origin[axis]) / direction[axis];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
        }
        exit = std::min(exit, t1);
    }
    // Behind the ray, missed, started inside, or too far.
    if (enterAxis < 0 || enter > exit || enter < 0.0f || !(enter <= maxDistance)) return std::nullopt;

    glm::vec3 localNormal(0.0f);
    localNormal[enterAxis] = direction[enterAxis] > 0.0f ? -1.0f : 1.0f;
    RaycastHit hit;
    hit.collider = this;
    hit.distance = enter;
    hit.point = ray.GetPoint(enter);
    // The inverse transpose keeps the normal perpendicular to the face under uneven scale.
    hit.normal = glm::normalize(glm::transpose(glm::inverse(glm::mat3(toWorld))) * localNormal);
    return hit;
}

void BoxCollider::Fields(FieldVisitor& f) {
    f.Field("center", center);
    f.Field("size", size);
}

}  // namespace Engine
