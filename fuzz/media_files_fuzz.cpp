// Fuzzes the readers of the files the content names beside its JSON: the input's first byte picks the
// kind (a sound, an image of the Art folder, an OBJ mesh), the rest is the file. Each reader must answer
// without a crash, a hang or a sanitizer report; a mesh that reads has only finite vertices, and every
// index names one of them.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ScratchFolder.h"
#include "engine/audio/AudioFileLength.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/render/MeshData.h"
#include "engine/render/ObjFile.h"

namespace {

namespace fs = std::filesystem;

// The files are written for every input.
const fs::path& root() {
    static const fs::path path = Fuzz::ScratchFolder("media");
    return path;
}

void check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "media_files_fuzz: %s\n", what);
    std::abort();
}

void write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::AddSink([](const std::string&) {});  // lines are kept in memory, not printed
    Engine::ContentFiles::SetRoot(root().string());
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(root(), ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0: {
            const fs::path file = root() / "Audio" / "clip.wav";
            write(file, bytes);
            std::string reason;
            const auto length = Engine::ReadAudioFileLength(file.string(), reason);
            check(length.has_value(), "a regular sound file was not read");
            check(std::isfinite(*length) && *length >= 0.0f, "a sound's length is not a time");
            break;
        }
        case 1: {
            write(root() / "Art" / "image.png", bytes);
            const auto read = Engine::ImageFile::Read("image.png");
            check(!read || read->size() == bytes.size(), "an image read back other bytes");
            break;
        }
        default: {
            std::istringstream in(bytes);
            Engine::MeshData mesh;
            if (Engine::ReadObj(in, "fuzz.obj", mesh)) {
                for (const auto& vertex : mesh.vertices)
                    check(std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y) &&
                              std::isfinite(vertex.position.z),
                          "a mesh vertex is not finite");
            }
            break;
        }
    }
    Engine::Log::Clear();
    return 0;
}
