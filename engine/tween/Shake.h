#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <type_traits>

#include "engine/tween/Tween.h"

namespace Engine::Tweens {

// A shake: the value jolts `vibrato` times (at least once) to random offsets around where it was, evenly
// spaced over the duration, moving straight between them, and ends on exactly the start value. Each
// offset is a random direction scaled per axis by `strength`; after the first, each direction is the
// opposite of the one before, turned by up to `randomness` degrees (0: straight back and forth, 180: any
// way). With `fadeOut` the jolts shrink evenly towards the end. Directions come from Engine::Random and
// are drawn anew at each loop, so an endless shake never repeats itself. For glm::vec2 and glm::vec3;
// a shake starts with the Linear ease.
template <class T>
Tween Shake(std::type_identity_t<std::function<T()>> getter,
            std::type_identity_t<std::function<void(T)>> setter, float duration, T strength, int vibrato = 10,
            float randomness = 90.0f, bool fadeOut = true);

}  // namespace Engine::Tweens
