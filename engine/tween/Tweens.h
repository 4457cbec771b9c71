#pragma once

// Everything a user of tweens needs: handles, eases, value tweens, sequences, punches, shakes, delayed
// calls, and killing by target or all at once.

#include "engine/tween/DelayedCall.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Punch.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shake.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/ValueTween.h"

namespace Engine::Tweens {

// Kills every tween of `target` (see TweenEngine::Kill), never completing.
inline void Kill(const void* target) {
    TweenEngine::Instance().Kill(target);
}
// Kills every tween, sequence and delayed call, never completing.
inline void KillAll() {
    TweenEngine::Instance().KillAll();
}

}  // namespace Engine::Tweens
