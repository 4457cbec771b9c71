/*
 * Checks that NavMesh::Build keeps its result on disk and takes it from there when geometry and
 * settings are the same. The tests do not decode an entry: they compare whole files, and probe the
 * current mesh with points that lie on one floor but not on another to tell which data was used.
 * The mesh and the cache folder are shared state, so each build replaces the mesh of the one
 * before, and the fixture starts each test without the folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshCache.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

// A floor of two triangles covering x and z from `low` to `high`.
Engine::NavMeshGeometry floorFrom(float low, float high) {
    Engine::NavMeshGeometry geometry;
    geometry.vertices = {{low, 0.0f, low}, {high, 0.0f, low}, {high, 0.0f, high}, {low, 0.0f, high}};
    // Both triangles are wound so that their normals point up: for 0, 2, 1 the edges (d, 0, d) and
    // (d, 0, 0) have the cross product (0, d*d, 0).
    geometry.indices = {0, 2, 1, 0, 3, 2};
    geometry.boundsMin = {low, 0.0f, low};
    geometry.boundsMax = {high, 2.0f, high};
    return geometry;
}

bool onMesh(glm::vec3 point) {
    Engine::NavMeshHit hit;
    // The reach of 0.5 is small enough that a point at 12 cannot be found on a floor that ends at
    // 5.
    return Engine::NavMesh::SamplePosition(point, hit, 0.5f, Engine::NavMesh::AllAreas);
}

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class NavMeshCacheTest : public Testing::EngineTest {
  protected:
    // The process id keeps runs at the same time apart. The folder is not created here; storing
    // the first entry has to do that.
    NavMeshCacheTest() : folder(fs::temp_directory_path() / ("navmesh-cache-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        Engine::NavMeshCache::SetDirectory(folder.string());
    }
    ~NavMeshCacheTest() override { fs::remove_all(folder); }

    // Rebuilds the file name the cache gives an entry, the key as 16 hex digits: a key of 0x2a
    // gives 000000000000002a.navmesh. It must change together with the cache's own naming.
    fs::path entry(const Engine::NavMeshGeometry& geometry) const {
        char name[32];
        std::snprintf(name, sizeof name, "%016llx.navmesh",
                      static_cast<unsigned long long>(Engine::NavMeshCache::Key(geometry, settings)));
        return folder / name;
    }

    fs::path folder;
    Engine::NavMeshBuildSettings settings;
};

TEST_F(NavMeshCacheTest, AMeshIsBuiltOnceAndTakenFromTheCacheWhileItsInputStaysTheSame) {
    const auto small = floorFrom(-5.0f, 5.0f);
    ASSERT_TRUE(Engine::NavMesh::Build(small, settings));
    ASSERT_TRUE(fs::exists(entry(small)));
    EXPECT_TRUE(onMesh({3.0f, 0.0f, 3.0f}));

    // The kept entry is what the next build of the same input uses: keep a larger floor's mesh under the
    // small floor's key and the "small" mesh reaches as far as the larger one.
    const auto large = floorFrom(-15.0f, 15.0f);
    Engine::NavMeshCache::Store(Engine::NavMeshCache::Key(small, settings),
                                Engine::BuildNavMeshData(large, settings));
    ASSERT_TRUE(Engine::NavMesh::Build(small, settings));
    // Built from its input the mesh would end near 5, so finding 12 proves that the entry was
    // read.
    EXPECT_TRUE(onMesh({12.0f, 0.0f, 12.0f}));
    EXPECT_TRUE(log.Empty());
}

TEST_F(NavMeshCacheTest, ChangedInputMissesAndADamagedOrMisplacedEntryIsBuiltAgainAndRewritten) {
    const auto floor = floorFrom(-5.0f, 5.0f);
    ASSERT_TRUE(Engine::NavMesh::Build(floor, settings));
    // Taken before any damage. The byte comparison in the loop relies on equal input giving equal
    // bytes on each build.
    const std::string good = contents(entry(floor));

    Engine::NavMeshBuildSettings wider = settings;
    wider.agentRadius = 1.0f;
    EXPECT_NE(Engine::NavMeshCache::Key(floor, wider), Engine::NavMeshCache::Key(floor, settings));
    EXPECT_NE(Engine::NavMeshCache::Key(floorFrom(-5.0f, 5.5f), settings),
              Engine::NavMeshCache::Key(floor, settings));

    // Another key's entry in this key's file counts as missing too.
    const auto other = floorFrom(-15.0f, 15.0f);
    // This entry is whole and well formed, only filed under another key, so it can be refused only
    // by its key.
    ASSERT_TRUE(Engine::NavMesh::Build(other, settings));
    struct Case {
        const char* name;
        std::string written;
    };
    std::string flipped = good;
    // XOR with a value other than zero changes the byte whatever it held, while the length stays
    // the same.
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x5a);
    const Case cases[] = {{"cut short", good.substr(0, good.size() / 2)},
                          {"one byte changed", flipped},
                          {"empty", ""},
                          {"not an entry", "hello"},
                          {"another key's entry", contents(entry(other))}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before Build reads it.
        std::ofstream(entry(floor), std::ios::binary | std::ios::trunc) << c.written;
        ASSERT_TRUE(Engine::NavMesh::Build(floor, settings));
        EXPECT_TRUE(onMesh({3.0f, 0.0f, 3.0f}));
        // Fails if the other floor's entry were accepted, since that one reaches 15.
        EXPECT_FALSE(onMesh({12.0f, 0.0f, 12.0f}));
        EXPECT_EQ(contents(entry(floor)), good);
    }
}

TEST_F(NavMeshCacheTest, WithoutAFolderNothingIsKeptAndAnUnwritableOneIsLoggedOnce) {
    Engine::NavMeshCache::SetDirectory("");
    ASSERT_TRUE(Engine::NavMesh::Build(floorFrom(-5.0f, 5.0f), settings));
    EXPECT_FALSE(fs::exists(folder));

    // A folder where a file stands cannot be made.
    std::ofstream(folder.string()) << "a file";
    Engine::NavMeshCache::SetDirectory((folder / "below").string());
    ASSERT_TRUE(Engine::NavMesh::Build(floorFrom(-5.0f, 5.0f), settings));
    // A second, different input, so that both builds have something to store while only one line
    // may be logged.
    ASSERT_TRUE(Engine::NavMesh::Build(floorFrom(-6.0f, 6.0f), settings));
    // This point lies beyond the first floor and on the second, so the second build took effect
    // although it could not be kept.
    EXPECT_TRUE(onMesh({5.5f, 0.0f, 5.5f}));
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
