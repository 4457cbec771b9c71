/*
 * Collects the particle systems of an effect at validation, then starts the first or tints them
 * all.
 */
#include "game/effects/EffectEntityBase.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace Gameplay::Effects {

void EffectEntityBase::Play() {
    gameObject().SetActive(true);
    if (Engine::ParticleSystem* main = m_MainVFX()) main->Play();
}

void EffectEntityBase::SetupColor(glm::vec4 color) {
    for (Engine::ParticleSystem* particleSystem : m_VFXes) setupColor(*particleSystem, color);
}

void EffectEntityBase::OnValidate() {
    // Order matters here: the front of this list becomes the main system, and an empty list makes
    // Play only switch the object on.
    m_VFXes = gameObject().GetComponentsInChildren<Engine::ParticleSystem>(true);
}

void EffectEntityBase::setupColor(Engine::ParticleSystem& particleSystem, glm::vec4 color) {
    particleSystem.startColor = color;
}

}  // namespace Gameplay::Effects
