#pragma once

#include <optional>
#include <string>

namespace Engine {

// The play length of a sound file in seconds, read from its headers alone: RIFF WAVE (any encoding that
// states its byte rate) and Ogg Vorbis or Opus (the last page's granule position). Other formats answer
// 0 (length unknown); a file that cannot be opened answers nothing.
std::optional<float> ReadAudioFileLength(const std::string& path);

}  // namespace Engine
