#pragma once

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <type_traits>

#include "engine/tween/Tween.h"

namespace Engine::Tweens {

// A tween of one value through a getter and a setter, for float, glm::vec2, glm::vec3, glm::vec4 (colours)
// and glm::quat (rotations, along the shortest arc). The getter runs once, when the tween starts (after
// its delay); the setter runs on every Advance from then on, with exactly `endValue` at the end. The value
// type follows `endValue`: To(getter, setter, 1.0f, 0.35f) is a float tween.
template <class T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
         T endValue, float duration);

// The same from a fixed start value, for values that only a callback can write (a material's colour).
template <class T>
Tween FromTo(std::type_identity_t<std::function<void(T)>> setter, T startValue,
             std::type_identity_t<T> endValue, float duration);

}  // namespace Engine::Tweens
