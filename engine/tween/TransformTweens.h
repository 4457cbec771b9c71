#pragma once

#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
}

namespace Engine::Tweens {

// Tweens of a scene object's transform. Each one has the transform as its target, so
// Tweens::Kill(&transform) stops them all. The transform must outlive its tweens (kill them before the
// object goes away). Punches and shakes work on the local position, as offsets in the parent's space.

// World position.
Tween Move(Transform& transform, const glm::vec3& position, float duration);
Tween LocalMove(Transform& transform, const glm::vec3& localPosition, float duration);
Tween Scale(Transform& transform, const glm::vec3& localScale, float duration);
Tween Scale(Transform& transform, float uniformScale, float duration);
Tween ScaleY(Transform& transform, float y, float duration);
// World rotation to Euler angles in degrees, along the shortest arc.
Tween Rotate(Transform& transform, const glm::vec3& eulerDegrees, float duration);
Tween LocalRotate(Transform& transform, const glm::vec3& eulerDegrees, float duration);

Tween PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);
Tween PunchPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween ShakePosition(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);

}  // namespace Engine::Tweens
