/*
 * Makes transform tweens from the generic To, Punch and Shake by handing them a getter and a
 * setter bound to one Transform. The lambdas hold a bare pointer, and the same pointer becomes the
 * target, by which Tweens::Kill finds the tween. The functions here move nothing themselves: they
 * create the tween, and the engine calls the setter as it advances.
 */
#include "engine/tween/TransformTweens.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Transform.h"
#include "engine/tween/Punch.h"
#include "engine/tween/Shake.h"
#include "engine/tween/ValueTween.h"

namespace Engine::Tweens {

namespace {
std::function<glm::vec3()> localPosition(Transform* t) {
    return [t] { return t->LocalPosition(); };
}
std::function<void(glm::vec3)> setLocalPosition(Transform* t) {
    return [t](glm::vec3 p) { t->SetLocalPosition(p); };
}
std::function<glm::vec3()> localScale(Transform* t) {
    return [t] { return t->LocalScale(); };
}
std::function<void(glm::vec3)> setLocalScale(Transform* t) {
    return [t](glm::vec3 s) { t->SetLocalScale(s); };
}
}  // namespace

Tween Move(Transform& transform, const glm::vec3& position, float duration) {
    Transform* t = &transform;
    // SetTarget returns a reference to the temporary handle; returning by value copies it before
    // the temporary is gone.
    return To<glm::vec3>([t] { return t->Position(); }, [t](glm::vec3 p) { t->SetPosition(p); }, position,
                         duration)
        .SetTarget(t);
}

Tween LocalMove(Transform& transform, const glm::vec3& position, float duration) {
    Transform* t = &transform;
    return To<glm::vec3>(localPosition(t), setLocalPosition(t), position, duration).SetTarget(t);
}

Tween Scale(Transform& transform, const glm::vec3& scale, float duration) {
    Transform* t = &transform;
    return To<glm::vec3>(localScale(t), setLocalScale(t), scale, duration).SetTarget(t);
}

Tween Scale(Transform& transform, float uniformScale, float duration) {
    return Scale(transform, glm::vec3(uniformScale), duration);
}

Tween ScaleY(Transform& transform, float y, float duration) {
    Transform* t = &transform;
    return To<float>([t] { return t->LocalScale().y; },
                     [t](float v) {
                         // Reads the whole scale at each write and replaces y alone, so x and z
                         // may change meanwhile, for instance through another tween, without being
                         // reset.
                         glm::vec3 s = t->LocalScale();
                         s.y = v;
                         t->SetLocalScale(s);
                     },
                     y, duration)
        .SetTarget(t);
}

// The end is an orientation, not a number of turns: 360 degrees ends where 0 does, and from no
// rotation 270 degrees about one axis turns 90 degrees the other way. glm::quat takes radians,
// hence the conversion.
Tween Rotate(Transform& transform, const glm::vec3& eulerDegrees, float duration) {
    Transform* t = &transform;
    return To<glm::quat>([t] { return t->Rotation(); }, [t](glm::quat r) { t->SetRotation(r); },
                         glm::quat(glm::radians(eulerDegrees)), duration)
        .SetTarget(t);
}

Tween LocalRotate(Transform& transform, const glm::vec3& eulerDegrees, float duration) {
    Transform* t = &transform;
    return To<glm::quat>([t] { return t->LocalRotation(); }, [t](glm::quat r) { t->SetLocalRotation(r); },
                         glm::quat(glm::radians(eulerDegrees)), duration)
        .SetTarget(t);
}

// The punch is added to the scale, not multiplied: from 1 with a punch of 0.2 and the default
// swings, the scale peaks at 1.2 and swings back to about 0.81. Killed without `complete`, it
// keeps the scale last written.
Tween PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                 float elasticity) {
    Transform* t = &transform;
    return Punch<glm::vec3>(localScale(t), setLocalScale(t), punch, duration, vibrato, elasticity)
        .SetTarget(t);
}

Tween PunchPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                    float elasticity) {
    Transform* t = &transform;
    return Punch<glm::vec3>(localPosition(t), setLocalPosition(t), punch, duration, vibrato, elasticity)
        .SetTarget(t);
}

// `strength` scales each axis on its own, so a z of 0 leaves the local z where it was.
Tween ShakePosition(Transform& transform, float duration, const glm::vec3& strength, int vibrato,
                    float randomness, bool fadeOut) {
    Transform* t = &transform;
    return Shake<glm::vec3>(localPosition(t), setLocalPosition(t), duration, strength, vibrato, randomness,
                            fadeOut)
        .SetTarget(t);
}

}  // namespace Engine::Tweens
