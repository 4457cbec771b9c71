/*
 * Picks the mesh to show: the assigned asset, otherwise the shared built-in mesh of the stored
 * shape, otherwise null.
 */
#include "engine/render/MeshFilter.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Mesh.h"

ENGINE_REGISTER_TYPE(Engine::Component, Engine::MeshFilter);

namespace Engine {

Mesh* MeshFilter::mesh() const {
    if (m_mesh) return m_mesh;
    return m_primitive == PrimitiveType::None ? nullptr : &Mesh::Primitive(m_primitive);
}

void MeshFilter::SetMesh(Mesh* mesh) {
    m_mesh = mesh;
    // Without this reset, SetMesh(nullptr) would fall back to the authored shape instead of
    // showing nothing.
    m_primitive = PrimitiveType::None;
}

void MeshFilter::Fields(FieldVisitor& f) {
    BindRef(f, "mesh", m_mesh);
    Bind(f, "primitive", m_primitive);
}

}  // namespace Engine
