/*
 * Computes a mesh's bounding box in one pass over its vertices, whether or not a triangle uses
 * them.
 */
#include "engine/render/MeshData.h"

#include <glm/common.hpp>

namespace Engine {

std::pair<glm::vec3, glm::vec3> MeshData::Bounds() const {
    if (vertices.empty()) return {glm::vec3(0.0f), glm::vec3(0.0f)};
    // Starting from a vertex rather than zero keeps the origin out: x values 2 and 5 give 2 to 5,
    // not 0 to 5.
    glm::vec3 lo = vertices.front().position;
    glm::vec3 hi = lo;
    for (const auto& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    return {lo, hi};
}

}  // namespace Engine
