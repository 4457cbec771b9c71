#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace Engine {

// A directional light, as the sun: it shines along its transform's forward from infinitely far, with a
// colour scaled by its intensity. Lit materials add up every light enabled on an active object (the
// first four) over a soft ambient light.
class Light final : public Component {
  public:
    static constexpr int MaxLights = 4;

    glm::vec4 color{1.0f, 0.96f, 0.84f, 1.0f};
    float intensity = 1.0f;

    void Fields(FieldVisitor& f) override;
};

}  // namespace Engine
