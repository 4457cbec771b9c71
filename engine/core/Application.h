#pragma once

namespace Engine {

// The running game's request to end the process, which the executable honours: once Quit has been called,
// the main loop stops before its next frame and the process exits with that status. The first request
// wins. Code that quits because it can never go on (content that cannot start a level) logs its one line
// first and quits with a non-zero status.
class Application {
  public:
    static void Quit(int exitCode);
    static bool IsQuitting() { return s_quitting; }
    static int ExitCode() { return s_exitCode; }
    // Forgets a request (a new game in the same process).
    static void Reset();

  private:
    inline static bool s_quitting = false;
    inline static int s_exitCode = 0;
};

}  // namespace Engine
