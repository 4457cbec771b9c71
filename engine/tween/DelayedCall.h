#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace Engine::Tweens {

// Runs `callback` once, `seconds` of unscaled time from now, in the tween engine's phase of the frame
// in which they have passed (0 s: the next Advance). It is a tween like any other: the handle kills it,
// and KillAll drops it without running it.
Tween DelayedCall(float seconds, std::function<void()> callback);

}  // namespace Engine::Tweens
