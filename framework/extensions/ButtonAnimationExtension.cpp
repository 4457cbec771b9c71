/*
 * Builds the press bounce as one sequence of two uniform scale tweens, both made by a helper that
 * reads and writes the transform's local scale.
 */
#include "framework/extensions/ButtonAnimationExtension.h"

#include "engine/tween/Tweens.h"

namespace Quillon::Extensions {

namespace {
// The getter and setter hold a reference to the transform, so it must outlive the tween or have
// its tweens killed first; SetTarget ties the tween to it for that.
Engine::Tween scaleTo(Engine::Transform& transform, float scale, float duration, Engine::Ease ease) {
    return Engine::Tweens::To<glm::vec3>([&transform] { return transform.LocalScale(); },
                                         [&transform](glm::vec3 value) { transform.SetLocalScale(value); },
                                         glm::vec3(scale), duration)
        .SetEase(ease)
        .SetTarget(&transform);
}
}  // namespace

Engine::Sequence ButtonAnimationExtension::ClickAnimation(Engine::Transform& transform) {
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Append(scaleTo(transform, 0.95f, 0.1f, Engine::Ease::Linear))
        .Append(scaleTo(transform, 1.0f, 0.25f, Engine::Ease::OutBounce));
    return sequence;
}

}  // namespace Quillon::Extensions
