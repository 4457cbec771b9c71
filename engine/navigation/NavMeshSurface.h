#pragma once

#include <glm/vec3.hpp>

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/scene/Component.h"

namespace Engine {

struct NavMeshGeometry;

// Marks the level's walkable geometry: when it wakes (the scene starts), it builds the process's
// navigation mesh (see NavMesh) from the mesh of every mesh filter on its object and its descendants that
// is active in the hierarchy. Flat surfaces become walkable, everything standing on them is an obstacle.
// The mesh covers the box of `size` (in world axes) centred `center` away from the surface's position, or,
// when `size` is zero, the box of all the geometry; a zero height keeps the geometry's own heights. A second
// surface that wakes replaces the first one's mesh.
class NavMeshSurface final : public Component {
  public:
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};
    NavMeshBuildSettings settings;

    // Builds the mesh now; false (and one log line) when nothing walkable was found.
    bool BuildNavMesh();
    // The world-space triangles and the box that BuildNavMesh uses.
    NavMeshGeometry CollectGeometry() const;

    void Fields(FieldVisitor& f) override;
    void Awake() override { BuildNavMesh(); }
};

}  // namespace Engine
