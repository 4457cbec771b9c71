/*
 * Makes a mesh's triangles on the first Geometry call and caches them, from the primitive if one
 * is set, otherwise from the file. The cache is not rebuilt when `primitive` or `file` changes, so
 * both must be set before that call. SetGeometry replaces the cached triangles directly.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <sstream>

#include "engine/content/ContentFiles.h"
#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/ObjFile.h"
#include "engine/render/Primitives.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Engine::Mesh);

namespace Engine {

namespace {
std::uint64_t nextSerial() {
    // Counts up from 1, and the atomic gives meshes made on different threads different numbers.
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}
}  // namespace

Mesh::Mesh() : m_serial(nextSerial()) {}

const MeshData& Mesh::Geometry() const {
    if (m_built) return m_data;
    // Set before the work, so a failed read is not repeated and logged again on the next call.
    m_built = true;
    if (primitive != PrimitiveType::None) {
        m_data = MakePrimitive(primitive);
    } else if (!file.empty()) {
        const std::string path = ContentFiles::Resolve(Folder, file);
        // Read whole and checked first: a FIFO or a device in place of the file is refused, not waited on.
        std::string reason = "it is outside the Meshes folder";
        // With an empty path nothing is read and the preset reason stands.
        const std::optional<std::string> text =
            path.empty() ? std::nullopt : ContentFiles::Read(path, MaxFileBytes, reason);
        if (!text) {
            Log::Error("Mesh '" + Id() + "': cannot read the mesh file " + (path.empty() ? file : path) +
                       " (" + reason + ")");
        } else {
            std::istringstream in(*text);
            ReadObj(in, path, m_data);
        }
    }
    return m_data;
}

void Mesh::SetGeometry(MeshData data) {
    m_data = std::move(data);
    // Keeps a later Geometry call from replacing this data with the primitive or the file.
    m_built = true;
    m_serial = nextSerial();
}

Mesh& Mesh::Primitive(PrimitiveType type) {
    static std::array<std::unique_ptr<Mesh>, 7> shapes;
    // The enum value is the slot index; at() throws for a value past the seven slots.
    auto& slot = shapes.at(static_cast<std::size_t>(type));
    if (!slot) {
        slot = std::make_unique<Mesh>();
        slot->primitive = type;
        slot->SetId(EnumName(type));
    }
    return *slot;
}

void Mesh::Fields(FieldVisitor& f) {
    Bind(f, "primitive", primitive);
    f.Field("file", file);
}

void Mesh::OnAfterLoad() {
    if (file.empty() || ContentFiles::IsContained(file)) return;
    Log::Error("Mesh '" + Id() + "': file '" + file + "' is outside the Meshes folder");
    // With the name cleared, Geometry does not try the file or report it a second time.
    file.clear();
}

}  // namespace Engine
