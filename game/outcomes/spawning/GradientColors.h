#pragma once

#include <glm/vec4.hpp>

#include "engine/content/Asset.h"

namespace Gameplay::Outcomes::Spawning {

// The two colours of a radial ground: at its centre (in) and at its rim (out), RGBA.
class GradientColors {
  public:
    GradientColors() = default;
    GradientColors(const glm::vec4& inColor, const glm::vec4& outColor)
        : _inColor(inColor), _outColor(outColor) {}

    const glm::vec4& InColor() const { return _inColor; }
    const glm::vec4& OutColor() const { return _outColor; }

    void Fields(Engine::FieldVisitor& f);

  private:
    glm::vec4 _inColor{1.0f};
    glm::vec4 _outColor{1.0f};
};

}  // namespace Gameplay::Outcomes::Spawning
