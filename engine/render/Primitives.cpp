#include "engine/render/Primitives.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace Engine {

namespace {

// Steps in a full turn, 15 degrees each. Revolved sides and discs share it, so a cylinder's caps
// meet its side at the same points.
constexpr int Segments = 24;

// The index the next pushed vertex will get; callers read it before they add their own vertices.
std::uint32_t next(const MeshData& mesh) {
    return static_cast<std::uint32_t>(mesh.vertices.size());
}

// Two triangles over the corners a, b, c, d (in order around the square).
void addSquare(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// A flat rectangle: `origin` is its corner at uv (0, 0); `u` and `v` span it (u to the right and v up as
// seen from the side it faces, in the scene's left-handed axes); `cells` squares a side.
void addGrid(MeshData& mesh, glm::vec3 origin, glm::vec3 u, glm::vec3 v, int cells) {
    const glm::vec3 normal = glm::normalize(glm::cross(v, u));
    const std::uint32_t first = next(mesh);
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i) {
            const float s = static_cast<float>(i) / static_cast<float>(cells);
            const float t = static_cast<float>(j) / static_cast<float>(cells);
            mesh.vertices.push_back({origin + u * s + v * t, normal, {s, t}});
        }
    const auto row = static_cast<std::uint32_t>(cells + 1);
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            const std::uint32_t a =
                first + static_cast<std::uint32_t>(j) * row + static_cast<std::uint32_t>(i);
            addSquare(mesh, a, a + 1, a + row + 1, a + row);
        }
}

// A point of a profile turned about the y axis: its distance from the axis, its height, the profile's
// normal (outward, up) and its v texture coordinate.
struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal;
    float v;
};

// Turns the profile into one ring of vertices per point and joins each ring to the next, so the
// points must be in order along the outline. A profile of one point adds vertices but no
// triangles.
void addRevolved(MeshData& mesh, const std::vector<ProfilePoint>& profile) {
    const std::uint32_t first = next(mesh);
    for (const auto& p : profile)
        for (int j = 0; j <= Segments; ++j) {
            // The last step lands on the same place as the first but has u = 1 instead of 0.
            // Sharing one vertex there would run the whole texture backwards across the last
            // strip.
            const float a = glm::two_pi<float>() * static_cast<float>(j) / Segments;
            const float c = std::cos(a);
            const float s = std::sin(a);
            mesh.vertices.push_back({{p.radius * c, p.y, p.radius * s},
                                     glm::normalize(glm::vec3(p.normal.x * c, p.normal.y, p.normal.x * s)),
                                     {static_cast<float>(j) / Segments, p.v}});
        }
    const std::uint32_t row = Segments + 1;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i)
        for (std::uint32_t j = 0; j < Segments; ++j) {
            // Rings are 25 vertices apart: with first = 0, i = 1 and j = 0 the corners are 25, 50,
            // 51 and 26.
            const std::uint32_t a = first + static_cast<std::uint32_t>(i) * row + j;
            addSquare(mesh, a, a + row, a + row + 1, a + 1);
        }
}

// The disc has its own rim vertices, because its normal (0, facing, 0) differs from that of the
// side it closes; shared ones would blur the edge. Pass 1 for a top and -1 for a bottom.
void addDisc(MeshData& mesh, float y, float radius, float facing) {
    const std::uint32_t centre = next(mesh);
    mesh.vertices.push_back({{0.0f, y, 0.0f}, {0.0f, facing, 0.0f}, {0.5f, 0.5f}});
    for (int j = 0; j <= Segments; ++j) {
        const float a = glm::two_pi<float>() * static_cast<float>(j) / Segments;
        mesh.vertices.push_back({{radius * std::cos(a), y, radius * std::sin(a)},
                                 {0.0f, facing, 0.0f},
                                 {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
    }
    // The rim starts at centre + 1 and holds 25 vertices, so the last triangle, j = 23, ends on
    // centre + 25.
    for (std::uint32_t j = 0; j < Segments; ++j)
        mesh.indices.insert(mesh.indices.end(), {centre, centre + 1 + j, centre + 2 + j});
}

// A half sphere of `radius` about height `centreY`: the lower one from the pole up, or the upper one.
void appendHemisphere(std::vector<ProfilePoint>& profile, float radius, float centreY, bool upper, float v0,
                      float v1) {
    constexpr int Rings = 8;
    for (int i = 0; i <= Rings; ++i) {
        const float t = static_cast<float>(i) / Rings;
        // The lower half runs from -90 to 0 degrees and the upper from 0 to 90, so both go upward
        // and can follow each other in one profile.
        const float angle =
            upper ? t * glm::half_pi<float>() : -glm::half_pi<float>() + t * glm::half_pi<float>();
        profile.push_back({radius * std::cos(angle),
                           centreY + radius * std::sin(angle),
                           {std::cos(angle), std::sin(angle)},
                           v0 + (v1 - v0) * t});
    }
}

MeshData cube() {
    // Each face is seen from outside with u to the right and v up.
    MeshData mesh;
    const float h = 0.5f;
    const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    // Every face is a grid of its own with 4 vertices, 24 in all, since corners that meet there
    // need different normals and texture coordinates.
    addGrid(mesh, {-h, -h, -h}, x, y, 1);  // -z
    addGrid(mesh, {h, -h, h}, -x, y, 1);   // +z
    addGrid(mesh, {h, -h, -h}, z, y, 1);   // +x
    addGrid(mesh, {-h, -h, h}, -z, y, 1);  // -x
    addGrid(mesh, {-h, h, -h}, x, z, 1);   // +y
    addGrid(mesh, {-h, -h, h}, x, -z, 1);  // -y
    return mesh;
}

}  // namespace

MeshData MakePrimitive(PrimitiveType type) {
    MeshData mesh;
    switch (type) {
        case PrimitiveType::None:
            // Returns before the sub-mesh is added, so the empty mesh has no sub-mesh either.
            return mesh;
        case PrimitiveType::Cube:
            mesh = cube();
            break;
        case PrimitiveType::Sphere: {
            std::vector<ProfilePoint> profile;
            constexpr int Rings = 16;
            for (int i = 0; i <= Rings; ++i) {
                // Goes from the bottom pole to the top in 17 rings; i = 8 is the equator, with
                // radius 0.5, height 0 and v = 0.5.
                const float angle = -glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / Rings;
                profile.push_back({0.5f * std::cos(angle),
                                   0.5f * std::sin(angle),
                                   {std::cos(angle), std::sin(angle)},
                                   static_cast<float>(i) / Rings});
            }
            addRevolved(mesh, profile);
            break;
        }
        case PrimitiveType::Plane:
            addGrid(mesh, {-5.0f, 0.0f, -5.0f}, {10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}, 10);
            break;
        case PrimitiveType::Quad:
            addGrid(mesh, {-0.5f, -0.5f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 1);
            break;
        case PrimitiveType::Cylinder:
            // Two points with a level normal make the side, which stays open until the two discs
            // close it.
            addRevolved(mesh, {{0.5f, -1.0f, {1.0f, 0.0f}, 0.0f}, {0.5f, 1.0f, {1.0f, 0.0f}, 1.0f}});
            addDisc(mesh, 1.0f, 0.5f, 1.0f);
            addDisc(mesh, -1.0f, 0.5f, -1.0f);
            break;
        case PrimitiveType::Capsule: {
            std::vector<ProfilePoint> profile;
            appendHemisphere(profile, 0.5f, -0.5f, false, 0.0f, 0.25f);
            // The lower half ends at y = -0.5 and this one starts at y = 0.5, both with radius
            // 0.5, so joining those two rings makes the straight side, covering v from 0.25 to
            // 0.75. The lower half must come first.
            appendHemisphere(profile, 0.5f, 0.5f, true, 0.75f, 1.0f);
            addRevolved(mesh, profile);
            break;
        }
    }
    mesh.subMeshes.push_back({0, static_cast<std::uint32_t>(mesh.indices.size())});
    return mesh;
}

}  // namespace Engine
