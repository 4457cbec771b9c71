/*
 * Plays and stops the particle system found on the component's own object, keeping the object's
 * active flag in step. OnValidate must have found the effect first, or Play and Stop do nothing.
 */
#include "game/characters/visual_effects/VisualEffectEntity.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/GameObject.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Characters::VisualEffects::VisualEffectEntity);

namespace Gameplay::Characters::VisualEffects {

void VisualEffectEntity::Fields(Engine::FieldVisitor& f) {
    Engine::Bind(f, "VisualEffectType", _visualEffectType);
}

void VisualEffectEntity::OnValidate() {
    effect = gameObject().GetComponent<Engine::ParticleSystem>();
}

void VisualEffectEntity::Play() {
    if (!effect || effect->IsPlaying()) return;
    // The object goes on first, so the effect starts on an active object.
    gameObject().SetActive(true);
    effect->Play();
}

void VisualEffectEntity::Stop() {
    if (!effect || !effect->IsPlaying()) return;
    gameObject().SetActive(false);
    effect->Stop();
}

}  // namespace Gameplay::Characters::VisualEffects
