/*
 * Writes a PCM WAV by hand, a 44-byte header followed by the samples, with numbers stored low byte
 * first.
 */
#include "support/WavFile.h"

#include <cstdint>
#include <fstream>

namespace Testing {

namespace {
void u32(std::ofstream& out, std::uint32_t v) {
    // Low byte first: 22050 is 0x5622 and becomes 22 56 00 00.
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>(v >> (8 * i)));
}
void u16(std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v));
    out.put(static_cast<char>(v >> 8));
}
}  // namespace

void WriteToneWav(const std::filesystem::path& path, float seconds) {
    constexpr std::uint32_t rate = 22050;
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // Counts what follows this field: 36 more header bytes plus two per frame.
    u32(out, 36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);  // PCM
    u16(out, 1);  // mono
    u32(out, rate);
    u32(out, rate * 2);  // bytes per second
    u16(out, 2);         // bytes per frame
    u16(out, 16);        // bits per sample
    out.write("data", 4);
    u32(out, frames * 2);
    // A square wave that flips every 25 frames, so 22050 / 50 gives 441 Hz.
    for (std::uint32_t i = 0; i < frames; ++i)
        u16(out, static_cast<std::uint16_t>((i / 25) % 2 ? 800 : -800));
}

}  // namespace Testing
