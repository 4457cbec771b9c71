#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"

namespace Engine {

class Scene;

// Ray casts against the colliders (BoxCollider, SphereCollider) of the running scene (Scene::Active). A
// layer mask holds bit 1 << layer for each object layer that may be hit. There is no simulation: nothing
// moves or collides, shapes are only tested against rays. A ray with no usable direction, or a distance
// that is not positive, hits nothing.
class Physics {
  public:
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    // The layer that default casts skip.
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr std::uint32_t DefaultRaycastLayers = AllLayers & ~(1u << IgnoreRaycastLayer);

    // The nearest hit within `maxDistance` on the mask's layers; the earlier collider in scene order wins
    // a tie.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                             std::uint32_t layerMask = DefaultRaycastLayers);
    // Every hit within `maxDistance` on the mask's layers, one per collider, in scene order (not sorted
    // by distance).
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance,
                                              std::uint32_t layerMask = DefaultRaycastLayers);

    // The same against the colliders of a given scene.
    static std::optional<RaycastHit> Raycast(const Scene& scene, const Ray& ray, float maxDistance,
                                             std::uint32_t layerMask);
    static std::vector<RaycastHit> RaycastAll(const Scene& scene, const Ray& ray, float maxDistance,
                                              std::uint32_t layerMask);
};

}  // namespace Engine
