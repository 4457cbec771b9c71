#pragma once

namespace Engine {

// The process's tween engine: tweens, sequences and delayed calls, advanced once a frame by the loop.
class TweenEngine {
public:
    static TweenEngine& Instance();

    // Advances tweens by game time and delayed calls by unscaled time.
    void Advance(float deltaTime, float unscaledDeltaTime);
    void KillAll();
};

}  // namespace Engine
