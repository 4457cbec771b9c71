/*
 * Gathers the triangles below a surface's object in world space, chooses the box to voxelise and
 * passes both to the mesh build. Collecting only reads the scene, so it can be called without
 * touching the current mesh. Building happens on waking or on request, and a failure is logged
 * with the object's path.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <limits>

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

ENGINE_REGISTER_TYPE(Engine::Component, Engine::NavMeshSurface);

namespace Engine {

void NavMeshSurface::Fields(FieldVisitor& f) {
    f.Field("center", center);
    f.Field("size", size);
    f.Field("agentRadius", settings.agentRadius);
    f.Field("agentHeight", settings.agentHeight);
    f.Field("agentMaxClimb", settings.agentMaxClimb);
    f.Field("agentMaxSlope", settings.agentMaxSlope);
    f.Field("cellSize", settings.cellSize);
    f.Field("cellHeight", settings.cellHeight);
}

NavMeshGeometry NavMeshSurface::CollectGeometry() const {
    NavMeshGeometry geometry;
    // Inverted limits, so the first vertex sets both corners.
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high(std::numeric_limits<float>::lowest());
    for (MeshFilter* filter : gameObject().GetComponentsInChildren<MeshFilter>()) {
        Mesh* mesh = filter->mesh();
        if (!mesh) continue;
        const MeshData& data = mesh->Geometry();
        if (data.Empty()) continue;
        const glm::mat4 toWorld = filter->transform().LocalToWorld();
        // Indices count from the start of their own mesh; after a first mesh of 4 vertices, index
        // 0 of the second becomes 4.
        const auto base = static_cast<std::int32_t>(geometry.vertices.size());
        for (const Vertex& vertex : data.vertices) {
            const glm::vec3 world(toWorld * glm::vec4(vertex.position, 1.0f));
            geometry.vertices.push_back(world);
            low = glm::min(low, world);
            high = glm::max(high, world);
        }
        for (std::uint32_t index : data.indices)
            geometry.indices.push_back(base + static_cast<std::int32_t>(index));
    }
    // With no vertices the limits are still inverted, so they are kept out of the result; the
    // builder turns empty geometry into null.
    if (geometry.vertices.empty()) return geometry;
    // Both horizontal sizes must be positive; otherwise the whole box, height included, comes from
    // the geometry.
    if (size.x > 0.0f && size.z > 0.0f) {
        const glm::vec3 middle = transform().Position() + center;
        const glm::vec3 half = size * 0.5f;
        geometry.boundsMin = middle - half;
        geometry.boundsMax = middle + half;
        // With a size of (10, 0, 10) and geometry from 0 to 3, y runs from 0 to 3, and an agent
        // height of 2 then raises the top to 5.
        if (size.y <= 0.0f) {
            geometry.boundsMin.y = low.y;
            geometry.boundsMax.y = high.y;
        }
    } else {
        geometry.boundsMin = low;
        geometry.boundsMax = high;
    }
    // Room above the highest floor for the agent to stand.
    geometry.boundsMax.y += settings.agentHeight;
    return geometry;
}

bool NavMeshSurface::BuildNavMesh() {
    if (NavMesh::Build(CollectGeometry(), settings)) return true;
    Log::Error("The navigation surface " + gameObject().Path() + " found no walkable geometry");
    return false;
}

}  // namespace Engine
