#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace Engine {

// One corner of a triangle: where it is, which way its surface faces, and where it samples a texture
// (uv (0, 0) is the image's lower-left corner).
struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
};

// A run of the index list drawn with one material: a renderer's material slot i draws sub-mesh i.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// The triangles of a mesh, in the scene's own axes (x right, y up, z forward). Both sides of a triangle
// are drawn, so the winding order carries no meaning.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;

    bool Empty() const { return indices.empty(); }
    // The smallest box holding every vertex: {min, max}; both zero for an empty mesh.
    std::pair<glm::vec3, glm::vec3> Bounds() const;
};

}  // namespace Engine
