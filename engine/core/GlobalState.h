#pragma once

namespace Engine {

// Returns process-wide state to how a fresh process finds it, for tests and benchmarks that run several games
// in one process. In this order: every tween is killed without completing, the clocks, the input and the
// navigation mesh are cleared, the random generator is seeded with 1, the preference store forgets its values
// and its file, the publisher SDK stand-in (its ready listeners with it) and the vibration requests are
// emptied, the screen's change event loses its listeners and the screen is 720x1280 again, the buttons'
// class-wide click event loses its listeners, a quit request and its exit code are forgotten, no audio
// backend is installed, the assets are dropped with the content root, and the trace file is closed with its
// listeners gone; then every reset added below runs, in the order added. Log sinks are left alone: each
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
