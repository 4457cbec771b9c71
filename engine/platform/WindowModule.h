#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/platform/WindowPlugin.h"

namespace Engine {

// What the window module's entry point hands the program: the stamp of the interface it was built with
// and the maker of its windows.
struct WindowModuleEntry {
    int version = 0;
    std::size_t optionsSize = 0;  // sizeof(WindowOptions) on the module's side
    std::unique_ptr<WindowPlugin> (*makeWindow)() = nullptr;
};

// The window backend built as a shared module (the window, audio and graphics libraries come with it),
// loaded only when a window is wanted, so a headless run never maps or relocates those libraries. The
// module is looked for beside the running executable (its path from /proc/self/exe), never through the
// library search path, the current folder or the environment. Load answers null with one log line when
// the file is absent, is not a regular file, does not load (a library it needs is missing), or was built
// from another version of this interface. The module stays mapped until the process ends: the libraries
// it brings may leave exit handlers behind.
class WindowModule {
  public:
    // The module's file name, beside the executable.
    static constexpr const char* FileName = "wedding-window.so";
    // The entry point the module exports (extern "C", returning const WindowModuleEntry*).
    static constexpr const char* EntrySymbol = "EngineWindowModuleEntry";
    // Raised whenever WindowPlugin or WindowModuleEntry changes shape.
    static constexpr int Version = 1;

    static std::unique_ptr<WindowModule> LoadBesideExecutable();
    // The module at `path` (a full path; tests point it elsewhere).
    static std::unique_ptr<WindowModule> Load(const std::string& path);

    // Only Load makes one.
    class Key {
        friend class WindowModule;
        Key() = default;
    };
    WindowModule(Key, void* handle, const WindowModuleEntry& entry) : m_handle(handle), m_entry(entry) {}
    ~WindowModule();
    WindowModule(const WindowModule&) = delete;
    WindowModule& operator=(const WindowModule&) = delete;

    std::unique_ptr<WindowPlugin> MakeWindow() const;

  private:
    void* m_handle;
    WindowModuleEntry m_entry;
};

}  // namespace Engine
