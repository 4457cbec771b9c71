#pragma once

namespace Engine {

// Returns every piece of process-wide state to how a fresh process finds it, for tests and benchmarks
// that run several games in one process: the engine's own (clocks, input, screen and its change event, the
// buttons' class-wide click event,
// tweens, navigation mesh, random seed 1, preference store, publisher SDK, vibration, a quit request, audio
// backend, the content root and its assets, the trace file and its listeners), then every reset registered
// below, in registration order. A scene's ready listener must not outlive it. Log sinks are left alone: each
// belongs to the capture or the sink owner that removes it.
void ResetGlobalState();

// Adds a reset of state the engine cannot know (a game's class-wide events, its static tables), run by
// every ResetGlobalState. Answers true, so that the owner registers from its own file with
// ENGINE_REGISTER_GLOBAL_RESET(function) and nothing else needs to list it.
bool AddGlobalStateReset(void (*reset)());

}  // namespace Engine

#define ENGINE_GLOBAL_RESET_CONCAT_(a, b) a##b
#define ENGINE_GLOBAL_RESET_CONCAT(a, b) ENGINE_GLOBAL_RESET_CONCAT_(a, b)
#define ENGINE_REGISTER_GLOBAL_RESET(function)                               \
    static const bool ENGINE_GLOBAL_RESET_CONCAT(s_globalReset_, __LINE__) = \
        ::Engine::AddGlobalStateReset(function)
