#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct NavMeshGeometry;
struct NavMeshBuildSettings;

// Built navigation meshes kept on disk, so that a mesh is built once per change of what it is built from
// rather than at every start. An entry is keyed by a hash of everything the build reads (every vertex,
// index and bound of the geometry, every setting, and the layout of the build itself), so changed content
// simply misses and is built again; an entry that is unreadable, of another key or damaged (its own
// checksum) counts as missing, is rebuilt and rewritten. Entries are written whole (a temporary file, then
// a rename), so two processes sharing the folder never see half of one. No folder set (the default, and
// what a reset returns to): nothing is kept.
namespace NavMeshCache {

void SetDirectory(std::string directory);
const std::string& Directory();
// The per-user folder an application keeps its meshes in: $XDG_CACHE_HOME/APPLICATION/navmesh, else
// ~/.cache/APPLICATION/navmesh, else under the temporary folder.
std::string UserDirectory(const std::string& application);

std::uint64_t Key(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings);
// The tile data kept under the key, or nothing.
std::optional<std::vector<unsigned char>> Load(std::uint64_t key);
// Keeps the tile data under the key; a folder that cannot be written is logged once and left alone.
void Store(std::uint64_t key, const std::vector<unsigned char>& data);

}  // namespace NavMeshCache

}  // namespace Engine
