#include "engine/render/ObjFile.h"

#include <array>
#include <glm/geometric.hpp>
#include <map>
#include <sstream>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

namespace {

struct Corner {
    long position = 0;
    long uv = -1;
    long normal = -1;
};

// Turns a 1-based or negative OBJ index into a 0-based one; -1 when it names nothing in `count`.
long resolve(long index, std::size_t count) {
    const long n = static_cast<long>(count);
    const long i = index > 0 ? index - 1 : n + index;
    return index == 0 || i < 0 || i >= n ? -1 : i;
}

bool parseNumber(const std::string& text, long& value) {
    if (text.empty()) return false;
    std::size_t used = 0;
    try {
        value = std::stol(text, &used);
    } catch (...) {
        return false;
    }
    return used == text.size();
}

// "7", "7/3", "7//5" or "7/3/5"; false when a present part is not a valid index.
bool parseCorner(const std::string& token, std::size_t positions, std::size_t uvs, std::size_t normals,
                 Corner& c) {
    std::array<std::string, 3> parts;
    std::size_t part = 0;
    for (char ch : token) {
        if (ch == '/') {
            if (++part == parts.size()) return false;
        } else {
            parts[part] += ch;
        }
    }
    long raw = 0;
    if (!parseNumber(parts[0], raw) || (c.position = resolve(raw, positions)) < 0) return false;
    if (!parts[1].empty() && (!parseNumber(parts[1], raw) || (c.uv = resolve(raw, uvs)) < 0)) return false;
    if (!parts[2].empty() && (!parseNumber(parts[2], raw) || (c.normal = resolve(raw, normals)) < 0))
        return false;
    return true;
}

}  // namespace

bool ReadObj(std::istream& in, const std::string& name, MeshData& out) {
    out = {};
    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec3> normals;
    std::map<std::tuple<long, long, long>, std::uint32_t> shared;
    bool groupStarted = false;

    // The open sub-mesh runs from its first index to the end of the list; a material change closes it
    // once it holds faces.
    auto startGroup = [&] {
        const auto at = static_cast<std::uint32_t>(out.indices.size());
        if (at == out.subMeshes.back().firstIndex) return;
        out.subMeshes.back().indexCount = at - out.subMeshes.back().firstIndex;
        out.subMeshes.push_back({at, 0});
    };

    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword) || keyword[0] == '#') continue;
        if (keyword == "v" || keyword == "vn") {
            glm::vec3 p;
            if (!(words >> p.x >> p.y >> p.z)) {
                Log::Error(name + ":" + std::to_string(lineNumber) + ": malformed '" + keyword + "' line");
                p = glm::vec3(0.0f);
            }
            (keyword == "v" ? positions : normals).push_back(p);
        } else if (keyword == "vt") {
            glm::vec2 uv;
            if (!(words >> uv.x >> uv.y)) {
                Log::Error(name + ":" + std::to_string(lineNumber) + ": malformed 'vt' line");
                uv = glm::vec2(0.0f);
            }
            uvs.push_back(uv);
        } else if (keyword == "usemtl") {
            if (groupStarted) startGroup();
        } else if (keyword == "f") {
            std::vector<Corner> corners;
            std::string token;
            bool valid = true;
            while (words >> token) {
                Corner c;
                if (!parseCorner(token, positions.size(), uvs.size(), normals.size(), c)) valid = false;
                corners.push_back(c);
            }
            if (!valid || corners.size() < 3) {
                Log::Error(name + ":" + std::to_string(lineNumber) +
                           ": face skipped (it names a missing vertex)");
                continue;
            }
            if (!groupStarted) {
                out.subMeshes.push_back({0, 0});
                groupStarted = true;
            }
            const glm::vec3 faceNormal = [&] {
                const glm::vec3 n = glm::cross(positions[static_cast<std::size_t>(corners[1].position)] -
                                                   positions[static_cast<std::size_t>(corners[0].position)],
                                               positions[static_cast<std::size_t>(corners[2].position)] -
                                                   positions[static_cast<std::size_t>(corners[0].position)]);
                const float length = glm::length(n);
                return length > 0.0f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
            }();
            std::vector<std::uint32_t> ids;
            for (const Corner& c : corners) {
                if (c.normal < 0) {
                    // Without a normal a corner belongs to its face alone.
                    ids.push_back(static_cast<std::uint32_t>(out.vertices.size()));
                    out.vertices.push_back(
                        {positions[static_cast<std::size_t>(c.position)], faceNormal,
                         c.uv < 0 ? glm::vec2(0.0f) : uvs[static_cast<std::size_t>(c.uv)]});
                    continue;
                }
                auto key = std::make_tuple(c.position, c.uv, c.normal);
                auto [it, added] = shared.emplace(key, static_cast<std::uint32_t>(out.vertices.size()));
                if (added) {
                    const glm::vec3 n = normals[static_cast<std::size_t>(c.normal)];
                    out.vertices.push_back(
                        {positions[static_cast<std::size_t>(c.position)],
                         glm::length(n) > 0.0f ? glm::normalize(n) : faceNormal,
                         c.uv < 0 ? glm::vec2(0.0f) : uvs[static_cast<std::size_t>(c.uv)]});
                }
                ids.push_back(it->second);
            }
            for (std::size_t i = 1; i + 1 < ids.size(); ++i)
                out.indices.insert(out.indices.end(), {ids[0], ids[i], ids[i + 1]});
        }
    }
    if (out.indices.empty()) {
        Log::Error(name + ": no faces in the mesh file");
        out = {};
        return false;
    }
    auto& last = out.subMeshes.back();
    last.indexCount = static_cast<std::uint32_t>(out.indices.size()) - last.firstIndex;
    if (last.indexCount == 0) out.subMeshes.pop_back();
    return true;
}

}  // namespace Engine
