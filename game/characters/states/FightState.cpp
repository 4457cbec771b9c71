/*
 * Shakes the agent's own transform, so the world position is saved on entry and restored on exit.
 * Exit relies on an earlier Enter, as the saved position is the origin until then.
 */
#include "game/characters/states/FightState.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/characters/ICharacter.h"
#include "game/characters/visual_effects/VisualEffectPlayer.h"

namespace Gameplay::Characters {

void FightState::Enter() {
    Engine::NavMeshAgent* agent = _character.Agent();
    if (agent) {
        // Saved before the shake begins to move the transform. The agent goes off next, so that it
        // does not steer the transform the tween is moving.
        _initialPosition = agent->transform().Position();
        agent->SetEnabled(false);
        Engine::Tweens::ShakePosition(agent->transform(), 1.0f, glm::vec3(0.25f, 0.015f, 0.25f), 4, 35.0f,
                                      true)
            .SetLoops(-1);
    }
    if (auto* effects = _character.VisualEffectPlayer())
        effects->Play(VisualEffects::VisualEffectType::FightingBubble);
}

void FightState::Exit() {
    if (Engine::NavMeshAgent* agent = _character.Agent()) {
        // Killed before the position is restored, or the endless shake would move the body again.
        Engine::Tweens::Kill(&agent->transform());
        agent->transform().SetPosition(_initialPosition);
    }
    if (auto* effects = _character.VisualEffectPlayer())
        effects->Stop(VisualEffects::VisualEffectType::FightingBubble);
}

}  // namespace Gameplay::Characters
