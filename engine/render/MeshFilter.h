#pragma once

#include "engine/render/PrimitiveType.h"
#include "engine/scene/Component.h"

namespace Engine {

class Mesh;

// Holds the mesh its object shows, drawn by the object's MeshRenderer. Authored as a mesh asset
// ("mesh": "ArchMesh") or, for a built-in shape, as "primitive": "Cube"; a mesh asset wins. Meshes are
// never copied per filter: `mesh` and `sharedMesh` name the same mesh.
class MeshFilter final : public Component {
  public:
    // The mesh shown, or null.
    Mesh* mesh() const;
    void SetMesh(Mesh* mesh);
    Mesh* sharedMesh() const { return mesh(); }
    void SetSharedMesh(Mesh* mesh) { SetMesh(mesh); }

    void Fields(FieldVisitor& f) override;

  private:
    Mesh* m_mesh = nullptr;
    PrimitiveType m_primitive = PrimitiveType::None;
};

}  // namespace Engine
