#pragma once

#include <memory>
#include <string>

#include "engine/window/WindowOptions.h"

namespace Engine {

class AudioBackend;
class Scene;

// The window and its sound as a program sees them when they come from the window module
// (engine/platform/WindowModule.h): the calls of Engine::WindowBackend a game's main loop makes, behind
// virtual functions, so the program that loads the module links none of the window, audio or graphics
// libraries. Each call means what it means on WindowBackend; OpenAudio is MixerAudio::Open, and its
// backend must be gone before the window is.
class WindowPlugin {
  public:
    virtual ~WindowPlugin() = default;

    virtual bool Open(const WindowOptions& options) = 0;
    virtual std::string VideoDriver() const = 0;
    virtual bool PollEvents() = 0;
    virtual float FrameDelta() = 0;
    virtual void Render(const Scene& scene) = 0;
    virtual bool Screenshot(const std::string& path) const = 0;
    virtual std::unique_ptr<AudioBackend> OpenAudio() = 0;
};

}  // namespace Engine
