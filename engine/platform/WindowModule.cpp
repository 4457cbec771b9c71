#include "engine/platform/WindowModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

namespace Engine {

namespace {

void refuse(const std::string& path, const std::string& why) {
    Log::Error("Cannot open a window: the window module " + path + " " + why + " (run with --headless)");
}

}  // namespace

std::unique_ptr<WindowModule> WindowModule::LoadBesideExecutable() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !executable.is_absolute()) {
        Log::Error("Cannot open a window: the executable's own path does not read (" + error.message() +
                   "), so its window module cannot be found (run with --headless)");
        return nullptr;
    }
    return Load((executable.parent_path() / FileName).string());
}

std::unique_ptr<WindowModule> WindowModule::Load(const std::string& path) {
    // A name without a slash would send the loader down the library search path.
    if (!std::filesystem::path(path).is_absolute()) {
        refuse(path, "is not a full path");
        return nullptr;
    }
    switch (RegularFile::KindOf(path)) {
        case RegularFile::Kind::Absent:
            refuse(path, "is missing");
            return nullptr;
        case RegularFile::Kind::Other:
            refuse(path, "is not a regular file");
            return nullptr;
        case RegularFile::Kind::Regular:
            break;
    }
    // Every symbol is bound now, so a library the module lacks is reported here rather than mid-frame; the
    // module is never unmapped (see the class comment).
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        const char* why = dlerror();
        refuse(path, std::string("does not load: ") + (why ? why : "no reason given"));
        return nullptr;
    }
    using EntryFunction = const WindowModuleEntry* (*)();
    const auto entryFunction = reinterpret_cast<EntryFunction>(dlsym(handle, EntrySymbol));
    const WindowModuleEntry* entry = entryFunction ? entryFunction() : nullptr;
    if (!entry || entry->version != Version || entry->optionsSize != sizeof(WindowOptions) ||
        !entry->makeWindow) {
        refuse(path, "was built from another version of the game");
        dlclose(handle);
        return nullptr;
    }
    return std::make_unique<WindowModule>(Key{}, handle, *entry);
}

WindowModule::~WindowModule() {
    dlclose(m_handle);  // the module stays mapped: it was opened with RTLD_NODELETE
}

std::unique_ptr<WindowPlugin> WindowModule::MakeWindow() const {
    return m_entry.makeWindow();
}

}  // namespace Engine
