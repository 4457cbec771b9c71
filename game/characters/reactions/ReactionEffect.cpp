/*
 * Puts an emoji's picture on a particle system and starts it, using two components found on the
 * same object by OnValidate. Until that has run both pointers are null and Play shows nothing.
 */
#include "game/characters/reactions/ReactionEffect.h"

#include "engine/content/TypeRegistry.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Characters::Reactions::ReactionEffect);

namespace Gameplay::Characters::Reactions {

void ReactionEffect::OnValidate() {
    reactionVFX = gameObject().GetComponent<Engine::ParticleSystem>();
    particleSystemRenderer = gameObject().GetComponent<Engine::ParticleSystemRenderer>();
}

void ReactionEffect::Play(const Engine::Sprite* emoji) {
    if (!emoji) return;
    // The picture is set before the particles start. Without a renderer or material the system
    // still plays, with whatever picture it had.
    if (particleSystemRenderer) {
        if (Engine::Material* material = particleSystemRenderer->material())
            material->SetTexture(Engine::Material::MainTexture, &Engine::Texture::Shared(emoji->file));
    }
    if (reactionVFX) reactionVFX->Play();
}

}  // namespace Gameplay::Characters::Reactions
