/*
 * Runs the idle pulse as an endless tween on the body's transform; without a transform both
 * methods do nothing.
 */
#include "game/characters/CharacterAnimator.h"

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Gameplay::Characters {

void CharacterAnimator::PlayIdle() {
    if (!_visual) return;
    // The loop has no end of its own, so a second call would otherwise stack another pulse on the
    // first.
    Engine::Tweens::Kill(_visual);
    Engine::Tweens::PunchScale(*_visual, glm::vec3(0.015f, -0.025f, 0.015f), 1.0f, 5, 1.0f)
        .SetDelay(Engine::Random::Range(0.0f, 2.0f))
        .SetLoops(-1);
}

void CharacterAnimator::Stop() {
    if (_visual) Engine::Tweens::Kill(_visual);
}

}  // namespace Gameplay::Characters
