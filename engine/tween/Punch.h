#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <type_traits>

#include "engine/tween/Tween.h"

namespace Engine::Tweens {

// A punch: the value swings from where it was towards start + `punch`, springs back past the start and
// settles back on exactly the start value at the end. `vibrato` is the number of full swings over the
// duration (at least 1); `elasticity` in [0, 1] is how far each backswing reaches beyond the start
// relative to the forward swing (0: none). The first swing reaches the full punch; later swings shrink
// evenly to nothing. For float, glm::vec2 and glm::vec3. The wave shapes the motion, so a punch starts
// with the Linear ease.
template <class T>
Tween Punch(std::type_identity_t<std::function<T()>> getter,
            std::type_identity_t<std::function<void(T)>> setter, T punch, float duration, int vibrato = 10,
            float elasticity = 1.0f);

// The punch's offset from the start at progress u in [0, 1], as a multiple of the punch vector.
float PunchWave(float u, int vibrato, float elasticity);

}  // namespace Engine::Tweens
