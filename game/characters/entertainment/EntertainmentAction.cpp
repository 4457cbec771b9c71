/*
 * Splits an act into two layers: the base class switches the effect, and a derived Play adds a
 * looping tween on the visual transform. One Exit serves all the acts because it kills tweens by
 * transform and needs no tween handle. The effect player and the transform may each be null, and
 * then just that part is skipped.
 */
#include "game/characters/entertainment/EntertainmentAction.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/characters/IEntertainmentGuy.h"
#include "game/characters/visual_effects/VisualEffectPlayer.h"

namespace Gameplay::Characters {

namespace {
const glm::vec3 Up(0.0f, 1.0f, 0.0f);
}

void EntertainmentAction::Play() {
    const auto effect = _targetEffectType();
    if (!effect) return;
    if (auto* effects = _entertainmentGuy.VisualEffectPlayer()) effects->Play(*effect);
}

void EntertainmentAction::Exit() {
    if (const auto effect = _targetEffectType()) {
        if (auto* effects = _entertainmentGuy.VisualEffectPlayer()) effects->Stop(*effect);
    }
    if (Engine::Transform* body = _entertainmentGuy.VisualTransform()) {
        // The kill comes first, since a loop still running would overwrite the reset position. The
        // reset is needed because the kill can land in the middle of a hop.
        Engine::Tweens::Kill(body);
        body->SetLocalPosition(glm::vec3(0.0f));
    }
}

void IdleEntertainmentAction::Play() {
    EntertainmentAction::Play();
    if (Engine::Transform* body = _entertainmentGuy.VisualTransform())
        Engine::Tweens::ShakePosition(*body, 0.25f, glm::vec3(0.05f, 0.025f, 0.05f), 3, 30.0f, true)
            .SetLoops(-1);
}

void AcrobatEntertainmentAction::Play() {
    EntertainmentAction::Play();
    // The punch is (0, 0.4, 0), four times the fire act's 0.1 over the same 0.5 s.
    if (Engine::Transform* body = _entertainmentGuy.VisualTransform())
        Engine::Tweens::PunchPosition(*body, Up * 0.4f, 0.5f, 2, 1.0f).SetLoops(-1);
}

void FireshowEntertainmentAction::Play() {
    EntertainmentAction::Play();
    if (Engine::Transform* body = _entertainmentGuy.VisualTransform())
        Engine::Tweens::PunchPosition(*body, Up * 0.1f, 0.5f, 2, 1.0f).SetLoops(-1);
}

}  // namespace Gameplay::Characters
