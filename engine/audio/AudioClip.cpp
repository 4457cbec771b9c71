/*
 * Binds a clip's file name, resolves it under the Audio folder, and measures its length on first
 * demand, keeping the answer in the clip.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioFileLength.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Engine::AudioClip);

namespace Engine {

void AudioClip::Fields(FieldVisitor& f) {
    f.Field("file", file);
}

std::string AudioClip::FullPath() const {
    return ContentFiles::Resolve("Audio", file);
}

float AudioClip::Length() const {
    if (m_length) return *m_length;
    // Stored before the checks, so each failing path below leaves 0 behind: later calls return at
    // the line above, without reading the file or logging again.
    m_length = 0.0f;
    if (file.empty()) return 0.0f;
    const std::string path = FullPath();
    if (path.empty()) {
        Log::Error("Audio clip " + Id() + ": the file " + file + " is outside the Audio folder");
        return 0.0f;
    }
    std::string reason;
    if (auto length = ReadAudioFileLength(path, reason)) {
        m_length = *length;
    } else {
        Log::Error("Audio clip " + Id() + ": cannot read the file " + path + " (" + reason + ")");
    }
    return *m_length;
}

}  // namespace Engine
