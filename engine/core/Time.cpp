/*
 * Adds each frame's step to both clocks and counts the frame; the totals are doubles, so small
 * steps still register in a long run.
 */
#include "engine/core/Time.h"

namespace Engine {

void Time::BeginFrame(float deltaTime) {
    s_deltaTime = deltaTime;
    s_unscaledDeltaTime = deltaTime;
    s_time += deltaTime;
    s_unscaledTime += deltaTime;
    ++s_frameCount;
}

void Time::Reset() {
    s_time = s_unscaledTime = 0.0;
    s_deltaTime = s_unscaledDeltaTime = 0.0f;
    s_frameCount = 0;
}

}  // namespace Engine
