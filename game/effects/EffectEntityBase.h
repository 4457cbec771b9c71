#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace Gameplay::Effects {

// One effect made of particle systems: every particle system on its object or below it, inactive ones
// included, found when the scene is validated. The first is the main one, the only one Play starts (the
// others follow it or play by themselves); tinting reaches all of them.
class EffectEntityBase : public Engine::Component {
  public:
    // Switches the effect's object on and plays its main particle system.
    void Play();
    // The start colour of every particle system of the effect.
    void SetupColor(glm::vec4 color);

    void OnValidate() override;

  private:
    Engine::ParticleSystem* m_MainVFX() const { return m_VFXes.empty() ? nullptr : m_VFXes.front(); }
    static void setupColor(Engine::ParticleSystem& particleSystem, glm::vec4 color);

    std::vector<Engine::ParticleSystem*> m_VFXes;
};

}  // namespace Gameplay::Effects
