#pragma once

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Vibration.h"
#include "engine/prefs/Preferences.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/tween/TweenEngine.h"

namespace Bench {

// Returns the engine's process-wide state to how a fresh process finds it. A benchmark function runs
// several times in one process, and the shipped scene's entry point leaves a ready listener with the
// publisher SDK that must not outlive its scene: every run starts and ends with this.
inline void ResetEngineGlobals() {
    Engine::TweenEngine::Instance().KillAll();
    Engine::Time::Reset();
    Engine::Input::Reset();
    Engine::Random::Seed(1);
    Engine::Preferences::Close();
    Engine::PublisherSdk::Reset();
    Engine::Vibration::Reset();
}

}  // namespace Bench
