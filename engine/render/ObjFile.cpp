#include "engine/render/ObjFile.h"

#include <cmath>

#include <tiny_obj_loader.h>

#include <glm/geometric.hpp>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

namespace {

// Turns a 1-based or negative OBJ index into a 0-based one; -1 when it names nothing among `count`
// (0, the reader's "absent", names nothing too).
int resolve(int index, std::size_t count) {
    const long n = static_cast<long>(count);
    const long i = index > 0 ? long{index} - 1 : n + index;
    return index == 0 || i < 0 || i >= n ? -1 : static_cast<int>(i);
}

// Builds the mesh from tinyobjloader's statement-by-statement reading: the library tokenises the file,
// this assembles triangles, shares corners that agree in all three indices and splits sub-meshes at
// material changes. Indices resolve against what has been read so far, as the format defines.
class Assembler {
  public:
    Assembler(const std::string& name, MeshData& out) : m_name(name), m_out(out) {}

    static tinyobj::callback_t Callbacks() {
        tinyobj::callback_t c;
        c.vertex_cb = [](void* self, tinyobj::real_t x, tinyobj::real_t y, tinyobj::real_t z,
                         tinyobj::real_t) {
            auto& a = *static_cast<Assembler*>(self);
            a.m_positions.push_back(a.finite(glm::vec3(x, y, z)));
        };
        c.normal_cb = [](void* self, tinyobj::real_t x, tinyobj::real_t y, tinyobj::real_t z) {
            auto& a = *static_cast<Assembler*>(self);
            a.m_normals.push_back(a.finite(glm::vec3(x, y, z)));
        };
        c.texcoord_cb = [](void* self, tinyobj::real_t u, tinyobj::real_t v, tinyobj::real_t) {
            auto& a = *static_cast<Assembler*>(self);
            const glm::vec3 read = a.finite(glm::vec3(u, v, 0.0f));
            a.m_uvs.emplace_back(read.x, read.y);
        };
        c.index_cb = [](void* self, tinyobj::index_t* corners, int count) {
            static_cast<Assembler*>(self)->face(corners, count);
        };
        c.usemtl_cb = [](void* self, const char*, int) { static_cast<Assembler*>(self)->materialChange(); };
        return c;
    }

    bool Finish() {
        if (m_notFinite > 0)
            Log::Error(m_name + ": " + std::to_string(m_notFinite) +
                       " numbers that are not finite (nan, inf) read as 0");
        if (m_out.indices.empty()) {
            Log::Error(m_name + ": no faces in the mesh file");
            m_out = {};
            return false;
        }
        auto& last = m_out.subMeshes.back();
        last.indexCount = static_cast<std::uint32_t>(m_out.indices.size()) - last.firstIndex;
        if (last.indexCount == 0) m_out.subMeshes.pop_back();
        return true;
    }

  private:
    // A coordinate that is not a number would poison every bound and normal it touches: it reads as 0,
    // and Finish says how many there were.
    glm::vec3 finite(glm::vec3 v) {
        for (int i = 0; i < 3; ++i) {
            if (std::isfinite(v[i])) continue;
            v[i] = 0.0f;
            ++m_notFinite;
        }
        return v;
    }

    struct Corner {
        int position = -1;
        int uv = -1;
        int normal = -1;
    };

    // The open sub-mesh runs from its first index to the end of the list; a material change closes it
    // once it holds faces.
    void materialChange() {
        if (m_out.subMeshes.empty()) return;
        const auto at = static_cast<std::uint32_t>(m_out.indices.size());
        if (at == m_out.subMeshes.back().firstIndex) return;
        m_out.subMeshes.back().indexCount = at - m_out.subMeshes.back().firstIndex;
        m_out.subMeshes.push_back({at, 0});
    }

    void face(const tinyobj::index_t* raw, int count) {
        ++m_faces;
        std::vector<Corner> corners;
        bool valid = count >= 3;
        for (int i = 0; i < count && valid; ++i) {
            Corner c;
            c.position = resolve(raw[i].vertex_index, m_positions.size());
            if (raw[i].texcoord_index != 0) c.uv = resolve(raw[i].texcoord_index, m_uvs.size());
            if (raw[i].normal_index != 0) c.normal = resolve(raw[i].normal_index, m_normals.size());
            valid = c.position >= 0 && (raw[i].texcoord_index == 0 || c.uv >= 0) &&
                    (raw[i].normal_index == 0 || c.normal >= 0);
            corners.push_back(c);
        }
        if (!valid) {
            Log::Error(m_name + ": face " + std::to_string(m_faces) + " skipped (it names a missing vertex)");
            return;
        }
        if (m_out.subMeshes.empty()) m_out.subMeshes.push_back({0, 0});

        auto position = [this](const Corner& c) { return m_positions[static_cast<std::size_t>(c.position)]; };
        auto uv = [this](const Corner& c) {
            return c.uv < 0 ? glm::vec2(0.0f) : m_uvs[static_cast<std::size_t>(c.uv)];
        };
        const glm::vec3 faceNormal = [&] {
            const glm::vec3 n = glm::cross(position(corners[1]) - position(corners[0]),
                                           position(corners[2]) - position(corners[0]));
            const float length = glm::length(n);
            return length > 0.0f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
        }();
        std::vector<std::uint32_t> ids;
        for (const Corner& c : corners) {
            if (c.normal < 0) {
                // Without a normal a corner belongs to its face alone.
                ids.push_back(static_cast<std::uint32_t>(m_out.vertices.size()));
                m_out.vertices.push_back({position(c), faceNormal, uv(c)});
                continue;
            }
            auto [it, added] = m_shared.emplace(std::make_tuple(c.position, c.uv, c.normal),
                                                static_cast<std::uint32_t>(m_out.vertices.size()));
            if (added) {
                const glm::vec3 n = m_normals[static_cast<std::size_t>(c.normal)];
                m_out.vertices.push_back(
                    {position(c), glm::length(n) > 0.0f ? glm::normalize(n) : faceNormal, uv(c)});
            }
            ids.push_back(it->second);
        }
        for (std::size_t i = 1; i + 1 < ids.size(); ++i)
            m_out.indices.insert(m_out.indices.end(), {ids[0], ids[i], ids[i + 1]});
    }

    const std::string& m_name;
    MeshData& m_out;
    std::vector<glm::vec3> m_positions;
    std::vector<glm::vec2> m_uvs;
    std::vector<glm::vec3> m_normals;
    std::map<std::tuple<int, int, int>, std::uint32_t> m_shared;
    int m_faces = 0;
    int m_notFinite = 0;
};

}  // namespace

bool ReadObj(std::istream& in, const std::string& name, MeshData& out) {
    out = {};
    Assembler assembler(name, out);
    std::string warnings;
    std::string errors;
    // No material reader: materials come from the renderer's slots, so `mtllib` is not followed.
    tinyobj::LoadObjWithCallback(in, Assembler::Callbacks(), &assembler, nullptr, &warnings, &errors);
    if (!errors.empty()) Log::Error(name + ": " + errors.substr(0, errors.find('\n')));
    return assembler.Finish();
}

}  // namespace Engine
