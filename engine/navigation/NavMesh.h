#pragma once

#include <glm/vec3.hpp>

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshHit.h"

namespace Engine {

struct NavMeshGeometry;

// The process's navigation: one navigation mesh (the last one built), queries over it, and the crowd
// that walks every enabled NavMeshAgent. The frame loop steps the crowd once a frame, right after Update
// (see FrameLoop.h), by the frame's game time. Every area of the mesh is the walkable area 0, so an area
// mask reaches the mesh when its bit 0 is set (AllAreas does).
class NavMesh {
  public:
    static constexpr int AllAreas = -1;

    // The nearest point of the mesh within `maxDistance` of `sourcePosition`. On a miss (no mesh, nothing
    // near enough, an area mask without the walkable area) it returns false and `hit.position` is
    // `sourcePosition` itself.
    static bool SamplePosition(const glm::vec3& sourcePosition, NavMeshHit& hit, float maxDistance,
                               int areaMask);

    // Replaces the mesh with one built from the geometry (or the one built from the very same geometry and
    // settings before, when NavMeshCache has a folder and keeps it); enabled agents are placed again on it.
    // A build that finds nothing walkable leaves no mesh and returns false.
    static bool Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings);
    static bool HasMesh();
    // Drops the mesh and the crowd; agents stay enabled but off the mesh until the next build.
    static void Clear();

    // Advances the crowd by `deltaTime` seconds and moves each agent's object to its agent.
    static void Step(float deltaTime);
};

}  // namespace Engine
