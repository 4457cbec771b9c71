/*
 * Checks the generated geometry of the built-in shapes and the shared meshes that wrap it. One
 * loop builds each shape with MakePrimitive and compares its bounds, indices, normals and sub-mesh
 * with a small table. A second test checks that Mesh::Primitive gives out one mesh per shape.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace {

// The expected corners of a shape's bounding box, in its own space. Equal boxes, as for the
// cylinder and the capsule, do not tell shapes apart.
struct Shape {
    Engine::PrimitiveType type;
    glm::vec3 min;
    glm::vec3 max;
};

// Every built-in shape: its documented size, sound indices, unit normals that face away from the
// inside, and one sub-mesh over all of it.
TEST(Primitives, EachShapeHasItsSizeAndOutwardNormals) {
    const Shape shapes[] = {
        {Engine::PrimitiveType::Cube, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {Engine::PrimitiveType::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {Engine::PrimitiveType::Plane, {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}},
        {Engine::PrimitiveType::Quad, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}},
        {Engine::PrimitiveType::Cylinder, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
        {Engine::PrimitiveType::Capsule, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(static_cast<int>(shape.type));
        const Engine::MeshData mesh = Engine::MakePrimitive(shape.type);
        ASSERT_FALSE(mesh.Empty());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        // An index must be strictly below the vertex count, since indices start at 0.
        for (auto i : mesh.indices) ASSERT_LT(i, mesh.vertices.size());
        ASSERT_EQ(mesh.subMeshes.size(), 1u);
        EXPECT_EQ(mesh.subMeshes[0].firstIndex, 0u);
        EXPECT_EQ(mesh.subMeshes[0].indexCount, mesh.indices.size());

        auto [lo, hi] = mesh.Bounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(lo[axis], shape.min[axis], 1e-4f);
            EXPECT_NEAR(hi[axis], shape.max[axis], 1e-4f);
        }
        for (const auto& v : mesh.vertices) {
            ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
            // The flat shapes pass through the origin with normals at right angles to them, so the
            // dot product below would be 0 for either side. Their facing is compared exactly
            // instead.
            if (shape.type == Engine::PrimitiveType::Plane) {
                EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
            } else if (shape.type == Engine::PrimitiveType::Quad) {
                EXPECT_EQ(v.normal, glm::vec3(0, 0, -1));
            } else {
                // The closed shapes are convex and centred on the origin, so an outward normal
                // points the same way as its vertex: for a cube corner (0.5, 0.5, 0.5) with normal
                // (1, 0, 0) the product is 0.5.
                EXPECT_GT(glm::dot(v.normal, v.position), 0.0f);
            }
        }
    }
    EXPECT_TRUE(Engine::MakePrimitive(Engine::PrimitiveType::None).Empty());
}

TEST(Primitives, SharedPrimitiveMeshesAreBuiltOnceAndNamedAfterTheirShape) {
    Engine::Mesh& cube = Engine::Mesh::Primitive(Engine::PrimitiveType::Cube);
    EXPECT_EQ(&cube, &Engine::Mesh::Primitive(Engine::PrimitiveType::Cube));
    EXPECT_EQ(cube.Id(), "Cube");
    // Six faces with four corners each: the cube's eight corners cannot be shared, because each
    // one needs three different normals.
    EXPECT_EQ(cube.Geometry().vertices.size(), 24u);
    EXPECT_EQ(cube.subMeshCount(), 1);
}

}  // namespace
