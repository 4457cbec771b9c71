// The window module's side of engine/platform/WindowModule.h: its entry point, and the plug-in that hands
// the program's calls to the window backend and the mixer built into this module.

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/platform/WindowModule.h"
#include "engine/window/MixerAudio.h"
#include "engine/window/WindowBackend.h"

namespace Engine {

namespace {

class BackendPlugin final : public WindowPlugin {
  public:
    bool Open(const WindowOptions& options) override { return m_backend.Open(options); }
    std::string VideoDriver() const override { return m_backend.VideoDriver(); }
    bool PollEvents() override { return m_backend.PollEvents(); }
    float FrameDelta() override { return m_backend.FrameDelta(); }
    void Render(const Scene& scene) override { m_backend.Render(scene); }
    bool Screenshot(const std::string& path) const override { return m_backend.Screenshot(path); }
    std::unique_ptr<AudioBackend> OpenAudio() override { return MixerAudio::Open(); }

  private:
    WindowBackend m_backend;
};

std::unique_ptr<WindowPlugin> makeWindow() {
    return std::make_unique<BackendPlugin>();
}

}  // namespace

}  // namespace Engine

extern "C" __attribute__((visibility("default"))) const Engine::WindowModuleEntry* EngineWindowModuleEntry() {
    static const Engine::WindowModuleEntry entry{Engine::WindowModule::Version, sizeof(Engine::WindowOptions),
                                                 Engine::makeWindow};
    return &entry;
}
