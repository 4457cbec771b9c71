#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/navigation/NavMeshBuildSettings.h"

class dtNavMesh;

namespace Engine {

// World-space triangles to walk on and to walk around, and the box the navigation mesh covers.
struct NavMeshGeometry {
    std::vector<glm::vec3> vertices;
    std::vector<std::int32_t> indices;  // three per triangle
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
};

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

// Builds a single-tile Detour navigation mesh with the standard Recast pipeline (rasterise, filter,
// compact, erode by the agent's radius, regions, contours, polygons, detail mesh). Surfaces flatter than
// the slope limit are walkable where the agent's height fits above them; steps up to the climb connect.
// Islands smaller than a few square metres (the tops of chairs and tables) are dropped. Null when the
// geometry gives no walkable polygon or a stage fails.
NavMeshPtr BuildNavMesh(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings);
// The same build as Detour's tile data (what a mesh is made from, and what NavMeshCache keeps); empty
// where BuildNavMesh gives null.
std::vector<unsigned char> BuildNavMeshData(const NavMeshGeometry& geometry,
                                            const NavMeshBuildSettings& settings);
// A mesh made from tile data; null when the data is not a tile Detour accepts.
NavMeshPtr NavMeshFromData(const std::vector<unsigned char>& data);

}  // namespace Engine
