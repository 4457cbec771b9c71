#pragma once

#include <utility>
#include <vector>

#include "engine/content/Asset.h"
#include "game/outcomes/spawning/VisualTransformData.h"

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

namespace Gameplay {

// One authored look of a mesh object: the mesh, its materials slot by slot, and how it orients the object
// (see VisualTransformData). Authored as
//     {"Mesh": "Venue.CakeTiered", "Materials": ["Venue.Cake"], "TransformData": {"CustomTransform": true,
//      "Rotation": [0, 90, 0]}}
// A look made from a mesh and materials (a captured dress) has the default orientation. (Not the
// framework's two-state VisualData of controls.)
class VisualData {
  public:
    VisualData() = default;
    VisualData(Engine::Mesh* mesh, std::vector<Engine::Material*> materials)
        : _mesh(mesh), _materials(std::move(materials)) {}

    Engine::Mesh* Mesh() const { return _mesh; }
    const std::vector<Engine::Material*>& Materials() const { return _materials; }
    const Outcomes::Spawning::VisualTransformData& TransformData() const { return _transformData; }

    void Fields(Engine::FieldVisitor& f);

  private:
    Engine::Mesh* _mesh = nullptr;
    std::vector<Engine::Material*> _materials;
    Outcomes::Spawning::VisualTransformData _transformData;
};

}  // namespace Gameplay
