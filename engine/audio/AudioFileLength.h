#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace Engine {

// The largest sound file the game reads: far beyond any clip it ships, short of a file that never ends.
inline constexpr std::size_t MaxAudioFileBytes = 64u << 20;

// The play length of a sound file in seconds, as the decoder (libsndfile) counts its frames: WAV, Ogg
// Vorbis and Opus, FLAC and the other formats it reads. No audio device is needed. A format it cannot read
// or a broken file answers 0 (length unknown); a file that cannot be read safely (absent, not a regular
// file, larger than MaxAudioFileBytes) answers nothing, with the reason. Never
// blocks: a FIFO in place of a sound is refused, not opened for reading.
std::optional<float> ReadAudioFileLength(const std::string& path, std::string& reason);

}  // namespace Engine
