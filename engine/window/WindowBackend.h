#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/window/WindowOptions.h"

namespace Engine {

class Scene;

// The backend that shows the game in a window: an SDL2 window with an OpenGL 3.3 core context. Each
// frame the application
//   1. calls PollEvents, which writes the frame's Engine::Input (mouse, touches, keys) and keeps
//      Engine::Screen at the drawable size; it answers false once the window is asked to close;
//   2. runs the frame with FrameDelta() seconds, the real time since the previous frame;
//   3. calls Render from the frame's render phase: the 3D scene (MeshPass), then the canvases on top
//      (UiPass), shown in the window.
// Screenshot writes the last rendered frame as a PNG (a window opened with keepFrames; see WindowOptions).
// Open answers false, with one log line, when there is no display or no OpenGL 3.3 context; nothing else may
// be called then but Open again.
class WindowBackend {
  public:
    WindowBackend();
    ~WindowBackend();
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    bool Open(const WindowOptions& options);
    void Close();
    bool IsOpen() const;
    // The video driver in use ("x11", "offscreen", ...), empty while closed.
    std::string VideoDriver() const;
    // The drawable area in pixels.
    glm::ivec2 DrawableSize() const;
    // The samples per pixel frames are drawn with: 0 without multisampling (see WindowOptions::samples).
    int Samples() const;

    bool PollEvents();
    // Seconds since the previous call (1/60 the first time), at most 0.1 so a stall does not become one
    // huge step of game time.
    float FrameDelta();
    // Seconds each pass of one frame took, the drawing finished before the clock is read: for benchmarks,
    // which pass it to Render. Finishing each pass costs the overlap of processor and driver, so a frame
    // measured so is a little slower than one that is not.
    struct PassTimes {
        double meshes = 0.0;
        double ui = 0.0;
        double finish = 0.0;  // the copy into the window and the swap
    };
    void Render(const Scene& scene, PassTimes* times = nullptr);
    bool Screenshot(const std::string& path) const;

  private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace Engine
