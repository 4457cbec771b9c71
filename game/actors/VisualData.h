#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Gameplay {

// One authored look of a mesh object: the mesh and its materials, slot by slot. (Not the framework's
// two-state VisualData of controls.)
class VisualData {
  public:
    VisualData() = default;
    VisualData(Engine::Mesh* mesh, std::vector<Engine::Material*> materials)
        : _mesh(mesh), _materials(std::move(materials)) {}

    Engine::Mesh* Mesh() const { return _mesh; }
    const std::vector<Engine::Material*>& Materials() const { return _materials; }

    void Fields(Engine::FieldVisitor& f) {
        Engine::BindRef(f, "Mesh", _mesh);
        Engine::BindRefs(f, "Materials", _materials);
    }

  private:
    Engine::Mesh* _mesh = nullptr;
    std::vector<Engine::Material*> _materials;
};

}  // namespace Gameplay
