#include "engine/audio/AudioFileLength.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

void put(Bytes& b, const std::string& text) {
    b.insert(b.end(), text.begin(), text.end());
}
void put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}
void put64(Bytes& b, std::uint64_t v) {
    put32(b, static_cast<std::uint32_t>(v));
    put32(b, static_cast<std::uint32_t>(v >> 32));
}

// `extraChunk`: a chunk of that (odd) length before the data; `openEnded`: the data size left as
// 0xFFFFFFFF, as streamed files do.
Bytes wav(std::uint32_t rate, std::uint16_t channels, std::uint16_t bits, std::uint32_t frames,
          const std::string& extraChunk = "", bool openEnded = false) {
    const std::uint16_t block = static_cast<std::uint16_t>(channels * bits / 8);
    const std::uint32_t dataSize = frames * block;
    Bytes b;
    put(b, "RIFF");
    put32(b, 0);  // readers must not rely on the RIFF size
    put(b, "WAVE");
    if (!extraChunk.empty()) {
        put(b, "LIST");
        put32(b, static_cast<std::uint32_t>(extraChunk.size()));
        put(b, extraChunk);
        if (extraChunk.size() % 2) b.push_back(0);
    }
    put(b, "fmt ");
    put32(b, 16);
    put16(b, 1);
    put16(b, channels);
    put32(b, rate);
    put32(b, rate * block);
    put16(b, block);
    put16(b, bits);
    put(b, "data");
    put32(b, openEnded ? 0xFFFFFFFFu : dataSize);
    b.resize(b.size() + dataSize, 0x80);
    return b;
}

// One Ogg page carrying one packet (CRC left zero: the length reader does not check it).
void oggPage(Bytes& b, std::uint64_t granule, std::uint32_t sequence, const Bytes& packet) {
    put(b, "OggS");
    b.push_back(0);
    b.push_back(sequence == 0 ? 2 : 0);
    put64(b, granule);
    put32(b, 1234);
    put32(b, sequence);
    put32(b, 0);
    b.push_back(1);
    b.push_back(static_cast<unsigned char>(packet.size()));
    b.insert(b.end(), packet.begin(), packet.end());
}

Bytes vorbis(std::uint32_t rate, std::uint64_t lastGranule) {
    Bytes id;
    put(id, "\x01vorbis");
    put32(id, 0);
    id.push_back(2);
    put32(id, rate);
    id.resize(30, 0);
    Bytes b;
    oggPage(b, 0, 0, id);
    oggPage(b, lastGranule / 2, 1, Bytes(200, 7));
    oggPage(b, lastGranule, 2, Bytes(100, 7));
    oggPage(b, ~std::uint64_t(0), 3, Bytes(10, 7));  // a trailing page on which no packet ends
    return b;
}

Bytes opus(std::uint16_t preSkip, std::uint64_t lastGranule) {
    Bytes head;
    put(head, "OpusHead");
    head.push_back(1);
    head.push_back(2);
    put16(head, preSkip);
    put32(head, 44100);  // the input's rate: Opus still counts at 48 kHz
    head.resize(19, 0);
    Bytes b;
    oggPage(b, 0, 0, head);
    oggPage(b, lastGranule, 1, Bytes(50, 1));
    return b;
}

struct LengthCase {
    const char* name;
    Bytes bytes;
    float seconds;
};

void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << c.name;
}

class AudioFileLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(AudioFileLength, IsReadFromTheHeaders) {
    const fs::path file =
        fs::temp_directory_path() / ("wedding-audio-" + std::to_string(::getpid()) + "-" + GetParam().name);
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(GetParam().bytes.data()),
                  static_cast<std::streamsize>(GetParam().bytes.size()));
    }
    const auto length = Engine::ReadAudioFileLength(file.string());
    fs::remove(file);
    ASSERT_TRUE(length.has_value());
    EXPECT_NEAR(*length, GetParam().seconds, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, AudioFileLength,
    ::testing::Values(LengthCase{"WavMono8Bit", wav(8000, 1, 8, 8000), 1.0f},
                      LengthCase{"WavStereo16Bit", wav(44100, 2, 16, 22050), 0.5f},
                      LengthCase{"WavWithAnOddChunkFirst", wav(8000, 1, 8, 4000, "abc"), 0.5f},
                      LengthCase{"WavOpenEnded", wav(8000, 1, 8, 2000, "", true), 0.25f},
                      LengthCase{"WavTruncated",
                                 [] {
                                     Bytes b = wav(8000, 1, 8, 8000);
                                     b.resize(30);
                                     return b;
                                 }(),
                                 0.0f},
                      LengthCase{"OggVorbis", vorbis(44100, 88200), 2.0f},
                      LengthCase{"OggOpus", opus(312, 48000 + 312), 1.0f},
                      LengthCase{"UnknownFormat", Bytes{'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                 0.0f},
                      LengthCase{"Empty", Bytes{}, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AudioFileLengthMissing, AnswersNothing) {
    EXPECT_FALSE(Engine::ReadAudioFileLength("/nonexistent/wedding/clip.wav").has_value());
}

}  // namespace
