#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/content/Asset.h"

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

namespace Gameplay::Outcomes::Spawning {

// The carpet a location lays: its local position and scale under the location's visual, its mesh and its
// materials. A new record has a zero scale, so a carpet authored without one stays invisible.
class CarpetData {
  public:
    const glm::vec3& Position() const { return _position; }
    const glm::vec3& Scale() const { return _scale; }
    Engine::Mesh* Mesh() const { return _mesh; }
    const std::vector<Engine::Material*>& Materials() const { return _materials; }

    void Fields(Engine::FieldVisitor& f);

  private:
    glm::vec3 _position{0.0f, 0.01f, 0.0f};
    glm::vec3 _scale{0.0f};
    Engine::Mesh* _mesh = nullptr;
    std::vector<Engine::Material*> _materials;
};

}  // namespace Gameplay::Outcomes::Spawning
