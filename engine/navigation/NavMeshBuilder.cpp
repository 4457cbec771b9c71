/*
 * Turns a triangle soup into navigation data with Recast, and such data into a Detour mesh.
 * BuildNavMeshData goes from voxels to regions, contours and polygons, each stage reading the one
 * before, and returns plain bytes that can be stored. NavMeshFromData makes a mesh of those bytes,
 * whether just built or kept from earlier. Failure, or nothing walkable, gives empty bytes, and
 * empty bytes give a null mesh.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <DetourAlloc.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Engine {

void NavMeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

namespace {

// This and the deleters below give each stage's result back to Recast on every early return.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// A polygon without any flag is passed by no Detour query filter, so this bit is what makes one
// reachable.
constexpr unsigned short WalkableFlag = 1;

}  // namespace

std::vector<unsigned char> BuildNavMeshData(const NavMeshGeometry& geometry,
                                            const NavMeshBuildSettings& settings) {
    const int vertexCount = static_cast<int>(geometry.vertices.size());
    // Indices left over after the last full triple are ignored.
    const int triangleCount = static_cast<int>(geometry.indices.size() / 3);
    if (vertexCount == 0 || triangleCount == 0) return {};

    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentMaxSlope;
    // Lengths become whole voxels, rounded to the strict side: height and radius up, climb down. A
    // radius of 0.5 with cells of 0.2 is 2.5 cells, taken as 3, so the mesh keeps 0.6 from walls.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    // Border edges stay as long as the contour makes them: splitting them only adds polygons (an open floor
    // would be nine instead of one), and every polygon on a walk's way is work for its agent each frame.
    cfg.maxEdgeLen = 0;
    cfg.maxSimplificationError = 1.3f;
    // Counted in cells: at a cell size of 0.2 an isolated patch below 1.6 by 1.6 units is dropped,
    // and regions below 4 by 4 are merged into a neighbour where possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Also the most corners Detour accepts for a polygon; with a higher value dtCreateNavMeshData
    // fails.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = 6.0f * cfg.cs;
    cfg.detailSampleMaxError = cfg.ch;
    for (int i = 0; i < 3; ++i) {
        cfg.bmin[i] = geometry.boundsMin[i];
        cfg.bmax[i] = geometry.boundsMax[i];
    }
    // Voxels round a surface's height up to the next cell; starting the grid just under a cell below the
    // box's floor keeps a floor at the box's bottom (the usual ground) at its own height.
    cfg.bmin[1] -= 0.99f * cfg.ch;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // The cell count is rounded, so a box narrower than half a cell has no cells and ends here.
    if (cfg.width <= 0 || cfg.height <= 0) return {};

    rcContext ctx(false);
    // Recast reads the vertices as one run of floats, which relies on glm::vec3 being three packed
    // floats.
    const float* verts = &geometry.vertices[0].x;
    const int* tris = geometry.indices.data();

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return {};
    // Meshes are two-sided, so a triangle's winding says nothing: one flat enough either way up is walkable.
    // (The underside of a solid never tops its column, so it is covered by the solid's own top.)
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), 0);
    // The upright part of a unit normal on the steepest allowed slope: 0.707 at 45 degrees. A
    // slope of 30 has 0.866 and passes; one of 60 has 0.5 and does not.
    const float flatEnough = std::cos(settings.agentMaxSlope / 180.0f * RC_PI);
    for (int t = 0; t < triangleCount; ++t) {
        const std::size_t at = static_cast<std::size_t>(t) * 3;
        const glm::vec3& a = geometry.vertices[static_cast<std::size_t>(tris[at])];
        const glm::vec3& b = geometry.vertices[static_cast<std::size_t>(tris[at + 1])];
        const glm::vec3& c = geometry.vertices[static_cast<std::size_t>(tris[at + 2])];
        const glm::vec3 normal = glm::cross(b - a, c - a);
        const float length = glm::length(normal);
        // The length test comes first, so a triangle without area stays unwalkable and never
        // divides by zero.
        if (length > 0.0f && std::abs(normal.y) / length > flatEnough)
            areas[static_cast<std::size_t>(t)] = RC_WALKABLE_AREA;
    }
    if (!rcRasterizeTriangles(&ctx, verts, vertexCount, tris, areas.data(), triangleCount, *solid,
                              cfg.walkableClimb))
        return {};
    // This filter can make spans walkable, such as a kerb low enough to step on, while the next
    // two only take spans away. Running it first has its additions checked for ledges and headroom
    // too.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact))
        return {};
    // The compact field holds its own copy of what is needed, so the voxels are released before
    // the later stages allocate.
    solid.reset();
    // Shrinks the floor by the agent's radius, so the mesh marks where an agent's centre may be.
    // It has to precede the regions, which are grown over what is still walkable, using the
    // distance field built in between.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact)) return {};
    if (!rcBuildDistanceField(&ctx, *compact)) return {};
    if (!rcBuildRegions(&ctx, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return {};

    std::unique_ptr<rcContourSet, ContoursDeleter> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return {};
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys)) return {};
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *polys, *compact, cfg.detailSampleDist,
                                          cfg.detailSampleMaxError, *detail))
        return {};
    // Vertex indices are 16 bits wide and 0xffff is reserved, so a larger mesh is refused here.
    if (polys->npolys == 0 || polys->nverts >= 0xffff) return {};

    for (int i = 0; i < polys->npolys; ++i) {
        // The flag is taken from the area before the next line renumbers it. Walkable becomes area
        // 0, the one bit 0 of an area mask stands for.
        polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? WalkableFlag : 0;
        if (polys->areas[i] == RC_WALKABLE_AREA) polys->areas[i] = 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Agent sizes go in as scene units here, not as the voxel counts held in `cfg`.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return {};
    // Detour allocated the block, so it is copied out and returned through dtFree rather than
    // delete.
    std::vector<unsigned char> out(data, data + dataSize);
    dtFree(data);
    return out;
}

NavMeshPtr NavMeshFromData(const std::vector<unsigned char>& data) {
    if (data.empty()) return nullptr;
    // The mesh keeps (and frees) a copy in Detour's own allocation.
    auto* copy = static_cast<unsigned char*>(dtAlloc(data.size(), DT_ALLOC_PERM));
    if (!copy) return nullptr;
    std::copy(data.begin(), data.end(), copy);
    NavMeshPtr mesh(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh owns the copy once init succeeds. A failed init, as for data
    // with the wrong magic number or version, has not taken it over, so it is freed by hand.
    if (!mesh || dtStatusFailed(mesh->init(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA))) {
        dtFree(copy);
        return nullptr;
    }
    return mesh;
}

NavMeshPtr BuildNavMesh(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    return NavMeshFromData(BuildNavMeshData(geometry, settings));
}

}  // namespace Engine
