#pragma once

namespace Engine {

// Returns the engine's process-wide state (clocks, input, tweens, navigation mesh, random seed 1,
// preference store, publisher SDK, vibration, a quit request) to how a fresh process finds it. For tests and
// benchmarks that run several games in one process: a scene's ready listener must not outlive it.
void ResetGlobalState();

}  // namespace Engine
