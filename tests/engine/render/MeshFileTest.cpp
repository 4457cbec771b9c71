/*
 * Covers the way from OBJ text to drawable geometry. The first tests feed ReadObj from string
 * streams and check sub-meshes, normals, skipped faces and the lines logged for bad input. Later
 * ones go through Mesh, which finds its file under the content root's Meshes folder, and through
 * MeshFilter, which points at a Mesh. The last checks the path rules of ContentFiles on their own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/ContentFiles.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ObjFile.h"
#include "engine/render/Primitives.h"
#include "support/EngineTest.h"

namespace {

using MeshFile = Testing::EngineTest;

// Two material groups: a square with its own normals and texture coordinates (negative indices), then
// a triangle with no normals at all.
const char* TwoGroups = R"(# two groups
mtllib arch.mtl
o Arch
v 0 0 0
v 1 0 0
v 1 1 0
v 0 1 0
vt 0 0
vt 1 0
vt 1 1
vt 0 1
vn 0 0 -2
usemtl Stone
f -4/-4/1 -3/-3/1 -2/-2/1 -1/-1/1
usemtl Gold
v 0 0 1
f 1 2 5
)";

// Negative indices count back from the newest entry at that point in the file: with four positions
// read, -4 is the first and -1 the fourth. The fifth position comes only after the square's face,
// so it does not shift them.
TEST_F(MeshFile, MaterialGroupsBecomeSubMeshesAndPolygonsAreFanned) {
    std::istringstream in(TwoGroups);
    Engine::MeshData mesh;
    ASSERT_TRUE(Engine::ReadObj(in, "arch.obj", mesh));
    EXPECT_TRUE(log.Empty());

    ASSERT_EQ(mesh.subMeshes.size(), 2u);
    EXPECT_EQ(mesh.subMeshes[0].firstIndex, 0u);
    EXPECT_EQ(mesh.subMeshes[0].indexCount, 6u);  // a square: two triangles
    // The second group starts where the first group's six indices end.
    EXPECT_EQ(mesh.subMeshes[1].firstIndex, 6u);
    EXPECT_EQ(mesh.subMeshes[1].indexCount, 3u);
    // The square's four corners are shared by its triangles; the triangle's three are its own.
    EXPECT_EQ(mesh.vertices.size(), 7u);
    // The third corner names texture coordinate -2, the third of four, which is 1 1.
    EXPECT_EQ(mesh.vertices[2].uv, glm::vec2(1, 1));
    EXPECT_EQ(mesh.vertices[0].normal, glm::vec3(0, 0, -1));  // authored normals are made unit length
    // Without normals a face gets its own: (1,0,0) x (0,0,1) points down.
    EXPECT_EQ(mesh.vertices[4].normal, glm::vec3(0, -1, 0));
}

TEST_F(MeshFile, FacesNamingMissingVerticesAreSkippedAndReportedByNumber) {
    // The first face names vertex 9 of three, the second has a corner that is no number, and the
    // third has only two corners; all get the same message. The number counts faces, not lines:
    // face 1 stands on the fourth line. The valid last face must survive its bad neighbours.
    std::istringstream in("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 9\nf 1 2 x\nf 1 2\nf 1 2 3\n");
    Engine::MeshData mesh;
    ASSERT_TRUE(Engine::ReadObj(in, "broken.obj", mesh));
    EXPECT_EQ(mesh.indices.size(), 3u);
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"broken.obj: face 1 skipped (it names a missing vertex)",
                                        "broken.obj: face 2 skipped (it names a missing vertex)",
                                        "broken.obj: face 3 skipped (it names a missing vertex)"}));
}

TEST_F(MeshFile, CoordinatesThatAreNotFiniteReadAsZeroWithOneLine) {
    // 1e999 is well-formed text but too large for a float or a double, so it has to be caught like
    // a written nan or inf.
    std::istringstream in("v nan 0 0\nv 1 inf 0\nv 0 1 0\nvn 0 0 -nan\nvt 1e999 0\nf 1/1/1 2/1/1 3/1/1\n");
    Engine::MeshData mesh;
    ASSERT_TRUE(Engine::ReadObj(in, "nan.obj", mesh));
    for (const Engine::Vertex& v : mesh.vertices) {
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::isfinite(v.position[i]) && std::isfinite(v.normal[i]));
        EXPECT_TRUE(std::isfinite(v.uv.x));
    }
    EXPECT_EQ(mesh.vertices[0].position, glm::vec3(0.0f, 0.0f, 0.0f));
    // Four bad values share one line, so a badly broken file cannot flood the log.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("nan.obj"), std::string::npos) << log.Lines()[0];
}

TEST_F(MeshFile, AFileWithoutFacesIsAnEmptyMesh) {
    std::istringstream in("v 0 0 0\n# nothing else\n");
    Engine::MeshData mesh;
    // The false return goes with an empty mesh and a logged line, even though the text itself
    // parsed.
    EXPECT_FALSE(Engine::ReadObj(in, "points.obj", mesh));
    EXPECT_TRUE(mesh.Empty());
    EXPECT_TRUE(mesh.subMeshes.empty());
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"points.obj: no faces in the mesh file"}));
}

TEST_F(MeshFile, MeshAssetsReadTheirFileUnderTheMeshesFolderOnce) {
    const auto root =
        std::filesystem::temp_directory_path() / ("mesh-file-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Meshes" / "Venue");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the mesh reads it.
    std::ofstream(root / "Meshes" / "Venue" / "Arch.obj") << TwoGroups;
    Engine::ContentFiles::SetRoot(root.string());

    Engine::Mesh arch;
    arch.SetId("Arch");
    arch.file = "Venue/Arch.obj";
    arch.OnAfterLoad();
    EXPECT_EQ(arch.subMeshCount(), 2);

    Engine::Mesh missing;
    missing.SetId("Missing");
    missing.file = "Venue/Nowhere.obj";
    EXPECT_TRUE(missing.Geometry().Empty());
    // Asking again must not log again, so a mesh that is drawn every frame reports its missing
    // file once.
    EXPECT_TRUE(missing.Geometry().Empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Mesh 'Missing': cannot read the mesh file"), std::string::npos);

    Engine::Mesh escaping;
    escaping.SetId("Escaping");
    escaping.file = "../secret.obj";
    escaping.OnAfterLoad();
    // A path that climbs out of the folder is cleared at load, not just reported.
    EXPECT_TRUE(escaping.file.empty());
    EXPECT_EQ(log.Lines().back(), "Mesh 'Escaping': file '../secret.obj' is outside the Meshes folder");

    // Geometry set from code replaces the file's, under a new serial.
    const auto serial = arch.Serial();
    arch.SetGeometry(Engine::MakePrimitive(Engine::PrimitiveType::Quad));
    EXPECT_NE(arch.Serial(), serial);
    EXPECT_EQ(arch.subMeshCount(), 1);

    // The root is static and would otherwise keep pointing at the removed folder in later tests.
    Engine::ContentFiles::SetRoot({});
    std::filesystem::remove_all(root);
}

TEST_F(MeshFile, AFilterShowsItsMeshOrElseItsPrimitive) {
    auto& filter = scene->CreateRoot("Chair").AddComponent<Engine::MeshFilter>();
    EXPECT_EQ(filter.mesh(), nullptr);
    // The filter keeps the address of this local, so it is set back to null before chair goes out
    // of scope.
    Engine::Mesh chair;
    filter.SetMesh(&chair);
    // Set under one name and read under the other: both pairs of accessors work on the same
    // pointer.
    EXPECT_EQ(filter.sharedMesh(), &chair);
    filter.SetSharedMesh(nullptr);
    EXPECT_EQ(filter.mesh(), nullptr);
}

TEST(ContentFilePaths, OnlyPathsInsideTheirFolderResolve) {
    struct Case {
        const char* path;
        bool contained;
    } cases[] = {{"Icons/Heart.png", true}, {"Heart.png", true},     {"", false},
                 {"/etc/passwd", false},    {"../Heart.png", false}, {"Icons/../../Heart.png", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Engine::ContentFiles::IsContained(c.path), c.contained);
        // Resolve answers a refused path with an empty result. None of these files is created
        // here, so an allowed path resolves whether or not it exists.
        EXPECT_EQ(Engine::ContentFiles::Resolve("Art", c.path).empty(), !c.contained);
    }
}

}  // namespace
