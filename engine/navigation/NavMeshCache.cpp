/*
 * Turns build input into a 64-bit key and keeps tile data on disk in one file per key, a fixed
 * header followed by the raw bytes. Key hashes the input, Load gives the bytes back only when the
 * header and the checksum agree with them, and Store writes a complete file beside the final name
 * before renaming it into place. Load and Store share the folder held in s_directory, so
 * SetDirectory has to run first; while the folder is empty both return without touching the disk.
 */
#include "engine/navigation/NavMeshCache.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshBuilder.h"

namespace Engine::NavMeshCache {

namespace {

// Bump when the build changes what it makes of the same input.
constexpr std::uint32_t BuildVersion = 2;
constexpr char Magic[4] = {'N', 'M', 'C', '1'};

std::string s_directory;
// Limits a failing folder to one log line until SetDirectory or a reset clears it.
bool s_warned = false;

void reset() {
    s_directory.clear();
    s_warned = false;
}
ENGINE_REGISTER_GLOBAL_RESET(&reset);

// FNV-1a, 64 bits.
struct Hash {
    // Successive Add calls continue from this state, so their order is part of the result.
    std::uint64_t value = 14695981039346656037ull;
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value ^= bytes[i];
            value *= 1099511628211ull;
        }
    }
    // Hashes the object's raw bytes, so T must have no padding, whose contents are not fixed, and
    // no pointers.
    template <class T>
    void AddValue(const T& v) {
        Add(&v, sizeof v);
    }
};

std::uint64_t checksum(const std::vector<unsigned char>& data) {
    Hash hash;
    hash.Add(data.data(), data.size());
    return hash.value;
}

// The key is padded to 16 hex digits: 255 gives 00000000000000ff.navmesh, 24 characters and a
// terminator, which fits the buffer.
std::filesystem::path entryPath(std::uint64_t key) {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.navmesh", static_cast<unsigned long long>(key));
    return std::filesystem::path(s_directory) / name;
}

// Written and read as raw memory in the machine's own byte order. The reserved field brings key to
// offset 8, so the 32 bytes hold no padding.
struct Header {
    char magic[4];
    std::uint32_t reserved;
    std::uint64_t key;
    std::uint64_t size;
    std::uint64_t checksum;
};

}  // namespace

void SetDirectory(std::string directory) {
    s_directory = std::move(directory);
    s_warned = false;
}

const std::string& Directory() {
    return s_directory;
}

std::string UserDirectory(const std::string& application) {
    namespace fs = std::filesystem;
    fs::path base;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = fs::path(home) / ".cache";
    } else {
        base = fs::temp_directory_path();
    }
    return (base / application / "navmesh").string();
}

std::uint64_t Key(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    Hash hash;
    hash.AddValue(BuildVersion);
    // Each count goes in ahead of its array, so moving bytes from the end of one array to the
    // start of the next changes the hash.
    hash.AddValue(geometry.vertices.size());
    hash.Add(geometry.vertices.data(), geometry.vertices.size() * sizeof(geometry.vertices[0]));
    hash.AddValue(geometry.indices.size());
    hash.Add(geometry.indices.data(), geometry.indices.size() * sizeof(geometry.indices[0]));
    hash.AddValue(geometry.boundsMin);
    hash.AddValue(geometry.boundsMax);
    // A new setting that affects the build has to join this list, or entries built with its old
    // value would still be found.
    const float values[] = {settings.agentRadius,   settings.agentHeight, settings.agentMaxClimb,
                            settings.agentMaxSlope, settings.cellSize,    settings.cellHeight};
    hash.Add(values, sizeof values);
    return hash.value;
}

std::optional<std::vector<unsigned char>> Load(std::uint64_t key) {
    if (s_directory.empty()) return std::nullopt;
    std::ifstream in(entryPath(key), std::ios::binary);
    if (!in) return std::nullopt;
    Header header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    // The size is capped at 1 GiB before the allocation below, so a damaged header cannot request
    // an arbitrary amount of memory.
    if (std::memcmp(header.magic, Magic, sizeof Magic) != 0 || header.key != key || header.size == 0 ||
        header.size > (std::uint64_t{1} << 30))
        return std::nullopt;
    std::vector<unsigned char> data(static_cast<std::size_t>(header.size));
    if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size())))
        return std::nullopt;
    if (checksum(data) != header.checksum) return std::nullopt;
    return data;
}

void Store(std::uint64_t key, const std::vector<unsigned char>& data) {
    if (s_directory.empty() || data.empty()) return;
    namespace fs = std::filesystem;
    const fs::path path = entryPath(key);
    // Kept in the entry's own folder so that the rename stays within one file system; the random
    // number keeps writers of the same key apart.
    const fs::path temporary =
        path.string() + ".tmp" + std::to_string(std::random_device{}()) + std::to_string(data.size());
    std::error_code error;
    // A failure here needs no test of its own: the stream below then fails to open and written
    // ends up false.
    fs::create_directories(s_directory, error);
    bool written = false;
    {
        // The stream lives only in this block, so the file is closed before it is renamed or
        // removed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        Header header{};
        std::memcpy(header.magic, Magic, sizeof Magic);
        header.key = key;
        header.size = data.size();
        header.checksum = checksum(data);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        out.flush();
        written = static_cast<bool>(out);
    }
    if (written) fs::rename(temporary, path, error);
    if (!written || error) {
        fs::remove(temporary, error);
        if (!s_warned) Log::Error("The navigation mesh cache folder " + s_directory + " cannot be written");
        s_warned = true;
    }
}

}  // namespace Engine::NavMeshCache
