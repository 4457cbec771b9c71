/*
 * Answers position queries and builds, drops and steps the mesh by passing the work to the single
 * NavWorld, keeping no state of its own. Build tries the cache first and otherwise builds and
 * stores the data; both ways end in SetMesh, whose result it returns.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMeshQuery.h>

#include <glm/geometric.hpp>

#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/navigation/NavWorld.h"

namespace Engine {

bool NavMesh::SamplePosition(const glm::vec3& sourcePosition, NavMeshHit& hit, float maxDistance,
                             int areaMask) {
    hit = NavMeshHit{};
    hit.position = sourcePosition;
    NavWorld& world = NavWorld::Instance();
    // Written as a negated comparison so that a NaN distance is refused as well.
    if (!world.Query() || (areaMask & 1) == 0 || !(maxDistance >= 0.0f)) return false;
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    glm::vec3 nearest(0.0f);
    if (dtStatusFailed(
            world.Query()->findNearestPoly(&sourcePosition.x, extents, &world.Filter(), &ref, &nearest.x)) ||
        ref == 0)
        return false;
    const float distance = glm::distance(nearest, sourcePosition);
    // The search covers a box, whose corners lie further out than its sides: with `maxDistance` 1
    // a corner is about 1.73 away, so the true distance is checked here.
    if (distance > maxDistance) return false;
    hit.position = nearest;
    hit.distance = distance;
    hit.hit = true;
    return true;
}

bool NavMesh::Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    if (NavMeshCache::Directory().empty())
        return NavWorld::Instance().SetMesh(BuildNavMesh(geometry, settings));
    const std::uint64_t key = NavMeshCache::Key(geometry, settings);
    // Kept data that no longer makes a mesh falls through to a fresh build, which stores its
    // result under the same key.
    if (auto kept = NavMeshCache::Load(key))
        if (NavMeshPtr mesh = NavMeshFromData(*kept)) return NavWorld::Instance().SetMesh(std::move(mesh));
    std::vector<unsigned char> data = BuildNavMeshData(geometry, settings);
    NavMeshCache::Store(key, data);
    return NavWorld::Instance().SetMesh(NavMeshFromData(data));
}

bool NavMesh::HasMesh() {
    return NavWorld::Instance().Mesh() != nullptr;
}

void NavMesh::Clear() {
    NavWorld::Instance().Clear();
}

void NavMesh::Step(float deltaTime) {
    NavWorld::Instance().Step(deltaTime);
}

}  // namespace Engine
