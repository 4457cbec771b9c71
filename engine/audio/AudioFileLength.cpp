#include "engine/audio/AudioFileLength.h"

#include <sndfile.h>

#include <fstream>

namespace Engine {

std::optional<float> ReadAudioFileLength(const std::string& path) {
    if (!std::ifstream(path, std::ios::binary)) return std::nullopt;
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return 0.0f;  // a format the decoder does not know, or a broken file
    sf_close(file);
    if (info.samplerate <= 0 || info.frames <= 0 || info.frames == SF_COUNT_MAX) return 0.0f;
    return static_cast<float>(static_cast<double>(info.frames) / info.samplerate);
}

}  // namespace Engine
