/*
 * Casts one ray against the colliders of a scene and passes each hit to a callback. The public
 * casts meet in castAll, which normalises the ray, skips colliders that are inactive or off the
 * mask, and asks the others for their own hit; Raycast keeps the nearest and RaycastAll collects
 * them. The overloads without a scene forward to those with one, and give no hit when no scene is
 * active.
 */
#include "engine/physics/Physics.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {

// The range is tested first because shifting by a negative amount, or by 32 or more, is undefined.
// With the default mask layer 2 fails and layer 3 passes.
bool onLayers(const Collider& collider, std::uint32_t layerMask) {
    const int layer = collider.gameObject().Layer();
    return layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0;
}

// The ray with a unit direction, or nothing when it has none.
std::optional<Ray> usable(const Ray& ray, float maxDistance) {
    // Written as a negation so that NaN is refused too; an infinite distance passes.
    if (!(maxDistance > 0.0f)) return std::nullopt;
    const float length = glm::length(ray.direction);
    if (!std::isfinite(length) || length < 1e-12f) return std::nullopt;
    const glm::vec3 o = ray.origin;
    if (!std::isfinite(o.x) || !std::isfinite(o.y) || !std::isfinite(o.z)) return std::nullopt;
    // The colliders rely on a unit direction for distances in world units: (0, 0, 5) is cast as
    // (0, 0, 1).
    return Ray{ray.origin, ray.direction / length};
}

template <class OnHit>
void castAll(const Scene& scene, const Ray& ray, float maxDistance, std::uint32_t layerMask, OnHit onHit) {
    const std::optional<Ray> cast = usable(ray, maxDistance);
    if (!cast) return;
    for (Collider* collider : scene.FindObjectsOfType<Collider>()) {
        if (!collider->IsActiveAndEnabled() || !onLayers(*collider, layerMask)) continue;
        if (std::optional<RaycastHit> hit = collider->Raycast(*cast, maxDistance)) onHit(*hit);
    }
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Scene& scene, const Ray& ray, float maxDistance,
                                           std::uint32_t layerMask) {
    std::optional<RaycastHit> nearest;
    castAll(scene, ray, maxDistance, layerMask, [&nearest](const RaycastHit& hit) {
        // The strict comparison is what leaves the earlier collider in place on equal distances.
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    });
    return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const Scene& scene, const Ray& ray, float maxDistance,
                                            std::uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    castAll(scene, ray, maxDistance, layerMask, [&hits](const RaycastHit& hit) { hits.push_back(hit); });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    const Scene* scene = Scene::Active();
    return scene ? Raycast(*scene, ray, maxDistance, layerMask) : std::nullopt;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    const Scene* scene = Scene::Active();
    return scene ? RaycastAll(*scene, ray, maxDistance, layerMask) : std::vector<RaycastHit>{};
}

}  // namespace Engine
