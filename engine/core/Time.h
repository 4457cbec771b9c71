#pragma once

namespace Engine {

// The game and unscaled clocks, advanced by the frame loop. Nothing changes the time scale, so both
// advance alike; they are kept apart because delayed calls count unscaled time and waits game time.
class Time {
  public:
    static constexpr float FixedDeltaTime = 0.02f;

    static double time() { return s_time; }
    static float deltaTime() { return s_deltaTime; }
    static double unscaledTime() { return s_unscaledTime; }
    static float unscaledDeltaTime() { return s_unscaledDeltaTime; }
    static long long frameCount() { return s_frameCount; }

    // Frame loop only.
    static void BeginFrame(float deltaTime);
    static void Reset();

  private:
    inline static double s_time = 0.0;
    inline static float s_deltaTime = 0.0f;
    inline static double s_unscaledTime = 0.0;
    inline static float s_unscaledDeltaTime = 0.0f;
    inline static long long s_frameCount = 0;
};

}  // namespace Engine
