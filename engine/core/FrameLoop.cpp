/*
 * Runs one frame as a fixed sequence of calls; the only amount the loop itself carries to the next
 * frame is the unspent fixed-step time.
 */
#include "engine/core/FrameLoop.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/tween/TweenEngine.h"

namespace Engine {

void FrameLoop::RunFrame(float deltaTime) {
    Time::BeginFrame(deltaTime);
    if (m_input) m_input();
    m_fixedAccumulator += deltaTime;
    // The tolerance counts a remainder that rounding left just under a step as a full one. From
    // zero, a 0.05 s frame runs two steps and keeps about 0.01.
    while (m_fixedAccumulator + 1e-9 >= Time::FixedDeltaTime) {
        m_fixedAccumulator -= Time::FixedDeltaTime;
        m_scene.FixedUpdate();
    }
    m_scene.Update();
    NavMesh::Step(Time::deltaTime());
    m_scene.ResumeRoutines();
    TweenEngine::Instance().Advance(Time::deltaTime(), Time::unscaledDeltaTime());
    PublisherSdk::Advance(Time::unscaledDeltaTime());
    if (m_render) m_render();
    // Comes last so that everything above still sees this frame's press and release flags.
    Input::EndFrame();
}

}  // namespace Engine
