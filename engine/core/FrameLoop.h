#pragma once

#include <functional>

namespace Engine {

class Scene;

// The engine's frame. Every frame runs, in this order:
//   1. input: the backend's pointer and touch events go to the UI event system (press, release, click);
//   2. fixed steps, as many as the accumulated game time allows (Time::FixedDeltaTime each): FixedUpdate;
//   3. Update of every enabled component on an active object, then navigation: the crowd of navigation
//      agents advances by the frame's game time and each agent's object follows its agent (NavMesh.h);
//   4. routines resume (their waits count game time);
//   5. tweens and delayed calls advance (delayed calls count unscaled time), then the publisher SDK
//      stand-in, which delivers its ready report here (unscaled time);
//   6. render (window backend only).
// Headless, a frame is a fixed 1/60 s of game time, run as fast as the CPU allows.
class FrameLoop {
  public:
    static constexpr float HeadlessFrame = 1.0f / 60.0f;

    explicit FrameLoop(Scene& scene) : m_scene(scene) {}

    // Phase 1 and phase 6 belong to the backend and the UI; empty means nothing to do.
    void SetInputPhase(std::function<void()> phase) { m_input = std::move(phase); }
    void SetRenderPhase(std::function<void()> phase) { m_render = std::move(phase); }

    void RunFrame(float deltaTime = HeadlessFrame);

  private:
    Scene& m_scene;
    std::function<void()> m_input;
    std::function<void()> m_render;
    double m_fixedAccumulator = 0.0;
};

}  // namespace Engine
