#pragma once

#include <string>

#include "game/outcomes/spawning/GradientColors.h"

namespace Engine {
class MeshRenderer;
}

namespace Gameplay::Actors {

// Blends the two colours of a radial ground material ("_ColorIn" at its centre, "_ColorOut" at its rim)
// on one renderer's own copy of it. The colours the material had when the blender was made are its
// defaults, put back at once by SetupDefaultColors. Blend tweens both colours side by side over 0.25 s,
// each from the colour it shows now.
class GroundColorBlender {
  public:
    static constexpr float BlendDuration = 0.25f;

    explicit GroundColorBlender(Engine::MeshRenderer& renderer);

    void SetupDefaultColors();
    void Blend(const Outcomes::Spawning::GradientColors& gradientColors);

    const Outcomes::Spawning::GradientColors& DefaultColors() const { return _defaultColors; }

  private:
    void blend(const std::string& property, const glm::vec4& target);

    Engine::MeshRenderer& _renderer;
    Outcomes::Spawning::GradientColors _defaultColors;
    std::string _inColorPath = "_ColorIn";
    std::string _outColorPath = "_ColorOut";
};

}  // namespace Gameplay::Actors
