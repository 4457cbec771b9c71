/*
 * Routes play and stop requests to effect entities through a dictionary keyed by effect type.
 * Validation fills the dictionary, and later requests search only that, so entities added
 * afterwards stay unknown until the next validation.
 */
#include "game/characters/visual_effects/VisualEffectPlayer.h"

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/characters/visual_effects/VisualEffectEntity.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Characters::VisualEffects::VisualEffectPlayer);

namespace Gameplay::Characters::VisualEffects {

void VisualEffectPlayer::OnValidate() {
    // Emptied first, so that validating again drops old entries; otherwise the ContainsKey check
    // would keep them in preference to the entities found now.
    dictionary.Clear();
    for (VisualEffectEntity* entity : gameObject().GetComponentsInChildren<VisualEffectEntity>(true))
        if (!dictionary.ContainsKey(entity->VisualEffectType()))
            dictionary.Add(entity->VisualEffectType(), entity);
}

VisualEffectEntity* VisualEffectPlayer::find(VisualEffectType type) const {
    // Starts as null so that a miss can be told apart by Play and Stop.
    VisualEffectEntity* entity = nullptr;
    dictionary.TryGetValue(type, entity);
    return entity;
}

void VisualEffectPlayer::Play(VisualEffectType type) {
    if (VisualEffectEntity* entity = find(type)) entity->Play();
}

void VisualEffectPlayer::Stop(VisualEffectType type) {
    if (VisualEffectEntity* entity = find(type)) entity->Stop();
}

void VisualEffectPlayer::StopAll() {
    for (auto& entry : dictionary)
        if (entry.second) entry.second->Stop();
}

}  // namespace Gameplay::Characters::VisualEffects
