/*
 * Latches one quit request with its exit code until Reset clears both.
 */
#include "engine/core/Application.h"

namespace Engine {

void Application::Quit(int exitCode) {
    if (s_quitting) return;
    s_quitting = true;
    s_exitCode = exitCode;
}

void Application::Reset() {
    s_quitting = false;
    s_exitCode = 0;
}

}  // namespace Engine
