#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/content/Asset.h"
#include "engine/render/MeshData.h"
#include "engine/render/PrimitiveType.h"

namespace Engine {

// The shape a mesh filter shows: a built-in primitive, a mesh file under the content's Meshes folder
// ("Venue/Arch.obj", see ObjFile.h), or triangles set from code. The primitive wins over the file.
// Geometry is made on first use, headless too (navigation reads it); a file that cannot be read is
// reported once and leaves the mesh empty. Every change of geometry gives the mesh a new serial, which
// is what the renderer keys its buffers on.
class Mesh final : public Asset {
  public:
    static constexpr const char* Folder = "Meshes";
    // The largest mesh file read: far beyond any the game ships, short of a file that never ends.
    static constexpr std::size_t MaxFileBytes = 64u << 20;

    PrimitiveType primitive = PrimitiveType::None;
    std::string file;

    Mesh();

    const MeshData& Geometry() const;
    void SetGeometry(MeshData data);
    int subMeshCount() const { return static_cast<int>(Geometry().subMeshes.size()); }
    std::uint64_t Serial() const { return m_serial; }

    // The shared mesh of a built-in shape; it lives until the process ends.
    static Mesh& Primitive(PrimitiveType type);

    void Fields(FieldVisitor& f) override;
    void OnAfterLoad() override;

  private:
    mutable MeshData m_data;
    mutable bool m_built = false;
    std::uint64_t m_serial;
};

}  // namespace Engine
