#pragma once

#include <optional>
#include <string>

namespace Engine {

// The play length of a sound file in seconds, as the decoder (libsndfile) counts its frames: WAV, Ogg
// Vorbis and Opus, FLAC and the other formats it reads. No audio device is needed. A format it cannot read
// or a broken file answers 0 (length unknown); a file that cannot be opened answers nothing.
std::optional<float> ReadAudioFileLength(const std::string& path);

}  // namespace Engine
