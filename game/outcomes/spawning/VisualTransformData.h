#pragma once

#include <glm/vec3.hpp>

#include "engine/content/Asset.h"

namespace Gameplay::Outcomes::Spawning {

// How a look orients the object that wears it: a custom look turns it to `Rotation` (Euler degrees, in
// world space); any other look returns it to the orientation it had before its first look. `Scale` is
// stored with the look but nothing applies it.
class VisualTransformData {
  public:
    bool CustomTransform() const { return _customTransform; }
    const glm::vec3& Rotation() const { return _rotation; }
    const glm::vec3& Scale() const { return _scale; }

    void Fields(Engine::FieldVisitor& f);

  private:
    bool _customTransform = false;
    glm::vec3 _rotation{0.0f};
    glm::vec3 _scale{1.0f};
};

}  // namespace Gameplay::Outcomes::Spawning
