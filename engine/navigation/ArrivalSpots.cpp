/*
 * Finds a place for an agent to stop when the wanted point is already claimed by another agent.
 * The point is first snapped to the navigation mesh, then rings of candidates are tried around it,
 * from the innermost outwards. A candidate must be clear of the other known agents' claims and
 * reachable in a straight line over the mesh from the snapped centre. When nothing fits, the
 * caller gets its own point back unchanged.
 */
#include "engine/navigation/ArrivalSpots.h"

#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <optional>
#include <vector>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

// How far from the mesh a point may lie, as for a walk's destination.
constexpr float PointExtent[3] = {10.0f, 5.0f, 10.0f};
// A ray crossing more polygons than this counts as not reaching its spot.
constexpr int MaxRayPolygons = 64;
// Keeps the ring spacing above zero for an agent whose radius is zero or negative.
constexpr float MinimumRadius = 0.05f;

float flatDistance(const glm::vec3& a, const glm::vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Where another agent is, or will be: the end of its walk while it walks, else where it stands (switched
// off, as someone standing still may be, it still stands there while its object is shown).
std::optional<glm::vec3> claimOf(const NavMeshAgent& other) {
    // A walking agent claims its destination before it gets there, so agents sent to one point in
    // turn are spread out.
    if (other.isOnNavMesh())
        return other.pathPending() || other.hasPath() ? other.destination() : other.transform().Position();
    if (!other.Enabled() && other.gameObject().ActiveInHierarchy()) return other.transform().Position();
    return std::nullopt;
}

bool freeOfOthers(const glm::vec3& spot, const NavMeshAgent& agent) {
    for (const NavMeshAgent* other : NavWorld::Instance().KnownAgents()) {
        if (other == &agent) continue;
        const std::optional<glm::vec3> claim = claimOf(*other);
        if (!claim) continue;
        // Radii of 0.5 and 0.25 need 0.75 between centres; exactly 0.75 still counts as free.
        const float apart = std::max(agent.radius, 0.0f) + std::max(other->radius, 0.0f);
        if (flatDistance(*claim, spot) < apart) return false;
    }
    return true;
}

// The mesh under `spot` when the mesh runs in a straight line to it from `from` (on `fromPolygon`).
bool reachedStraight(dtPolyRef fromPolygon, const glm::vec3& from, const glm::vec3& spot, glm::vec3& onMesh) {
    NavWorld& world = NavWorld::Instance();
    float t = 0.0f;
    float normal[3];
    dtPolyRef polygons[MaxRayPolygons];
    int count = 0;
    const dtStatus status = world.Query()->raycast(fromPolygon, &from.x, &spot.x, &world.Filter(), &t, normal,
                                                   polygons, &count, MaxRayPolygons);
    // t below 1 means the ray met the mesh's edge before the spot.
    if (dtStatusFailed(status) || dtStatusDetail(status, DT_BUFFER_TOO_SMALL) || t < 1.0f || count == 0)
        return false;
    float height = spot.y;
    // The ray works on the ground plane, so the height comes from the last polygon crossed, or
    // from the start point if that lookup fails.
    if (dtStatusFailed(world.Query()->getPolyHeight(polygons[count - 1], &spot.x, &height))) height = from.y;
    onMesh = glm::vec3(spot.x, height, spot.z);
    return true;
}

}  // namespace

glm::vec3 ArrivalSpots::Near(const glm::vec3& point, const NavMeshAgent& agent) {
    NavWorld& world = NavWorld::Instance();
    if (!world.Query() || !agent.isOnNavMesh()) return point;
    dtPolyRef centre = 0;
    glm::vec3 onMesh(0.0f);
    if (dtStatusFailed(
            world.Query()->findNearestPoly(&point.x, PointExtent, &world.Filter(), &centre, &onMesh.x)) ||
        centre == 0)
        return point;
    // The caller's point is returned here, not the snapped one; only ring spots come back with
    // mesh height.
    if (freeOfOthers(onMesh, agent)) return point;

    const float step = 2.0f * std::max(agent.radius, MinimumRadius) + Gap;
    const glm::vec3 from = agent.transform().Position();
    std::vector<glm::vec3> ring;
    for (int k = 1; k <= Rings; ++k) {
        // Gives 6, 12 and 18 spots on rings 1, 2 and 3, which keeps neighbours on a ring about one
        // step apart.
        const int count = static_cast<int>(std::floor(glm::two_pi<float>() * static_cast<float>(k)));
        const float radius = step * static_cast<float>(k);
        ring.clear();
        for (int i = 0; i < count; ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(count);
            ring.push_back(onMesh + glm::vec3(std::cos(angle) * radius, 0.0f, std::sin(angle) * radius));
        }
        // Within a ring the spot closest to the agent is tried first, though an inner ring wins
        // over a closer spot on an outer one.
        std::sort(ring.begin(), ring.end(), [&from](const glm::vec3& a, const glm::vec3& b) {
            return flatDistance(a, from) < flatDistance(b, from);
        });
        for (const glm::vec3& spot : ring) {
            glm::vec3 reached(0.0f);
            if (freeOfOthers(spot, agent) && reachedStraight(centre, onMesh, spot, reached)) return reached;
        }
    }
    // Every ring failed, so this point is still claimed; IsFree lets a caller tell.
    return point;
}

bool ArrivalSpots::IsFree(const glm::vec3& spot, const NavMeshAgent& agent) {
    return freeOfOthers(spot, agent);
}

}  // namespace Engine
