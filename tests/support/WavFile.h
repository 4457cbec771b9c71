#pragma once

#include <filesystem>

namespace Testing {

// Writes a 22050 Hz, 16-bit mono WAV of a quiet tone lasting `seconds`, creating its folder.
void WriteToneWav(const std::filesystem::path& path, float seconds);

}  // namespace Testing
