// Fuzzes the content loader: the input is up to three files separated by zero bytes, an asset file
// (Assets/Fuzz.json), a prefab (Prefabs/Fuzz.json) and the scene (Scenes/Main.json), loaded as a content
// folder of their own: the asset database reads them and the scene is built and started. Whatever the
// bytes, loading must end without a crash, a leak or undefined behaviour.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "ScratchFolder.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace {

namespace fs = std::filesystem;

// Every input is written out as files first.
const fs::path& contentFolder() {
    static const fs::path path = Fuzz::ScratchFolder("content");
    return path;
}

void writeFile(const fs::path& path, const char* data, std::size_t size) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(data, static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::AddSink([](const std::string&) {});  // lines are kept in memory, not printed
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(contentFolder(), ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    fs::remove_all(contentFolder(), ec);
    const char* files[] = {"Assets/Fuzz.json", "Prefabs/Fuzz.json", "Scenes/Main.json"};
    const char* at = reinterpret_cast<const char*>(data);
    const char* end = at + size;
    for (const char* file : files) {
        const char* zero = static_cast<const char*>(std::memchr(at, 0, static_cast<std::size_t>(end - at)));
        const char* stop = zero ? zero : end;
        writeFile(contentFolder() / file, at, static_cast<std::size_t>(stop - at));
        if (!zero) break;
        at = zero + 1;
    }

    Engine::ResetGlobalState();
    Engine::Resources::SetContentRoot(contentFolder().string());
    {
        Engine::Scene scene;
        if (Engine::SceneLoader::LoadMain(scene)) scene.Start();
    }
    Engine::Resources::Clear();
    Engine::ResetGlobalState();
    Engine::Log::Clear();
    return 0;
}
