#include "engine/audio/AudioClip.h"

#include <filesystem>

#include "engine/audio/AudioFileLength.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Engine::AudioClip);

namespace Engine {

namespace {
std::string& contentFolder() {
    static std::string folder = "content";
    return folder;
}
}  // namespace

void AudioClip::Fields(FieldVisitor& f) {
    f.Field("file", file);
}

void AudioClip::SetContentFolder(std::string folder) {
    contentFolder() = std::move(folder);
}
const std::string& AudioClip::ContentFolder() {
    return contentFolder();
}

std::string AudioClip::FullPath() const {
    namespace fs = std::filesystem;
    const fs::path relative = fs::path(file).lexically_normal();
    if (file.empty() || relative.is_absolute() || relative.empty() || *relative.begin() == "..") return "";
    return (fs::path(contentFolder()) / "Audio" / relative).string();
}

float AudioClip::Length() const {
    if (m_length) return *m_length;
    m_length = 0.0f;
    if (file.empty()) return 0.0f;
    const std::string path = FullPath();
    if (path.empty()) {
        Log::Error("Audio clip " + Id() + ": the file " + file + " is outside the Audio folder");
        return 0.0f;
    }
    if (auto length = ReadAudioFileLength(path)) {
        m_length = *length;
    } else {
        Log::Error("Audio clip " + Id() + ": cannot read the file " + path);
    }
    return *m_length;
}

}  // namespace Engine
