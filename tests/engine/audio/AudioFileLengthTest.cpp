/*
 * Writes small audio files to the temporary folder and checks the length in seconds that
 * ReadAudioFileLength gives for them. WAV files are laid out byte by byte, which allows odd,
 * open-ended and cut ones; the other formats are encoded through libsndfile. A case holds either
 * kind of content in a variant, and std::visit picks the matching write overload. A separate test
 * passes paths that name no regular file and checks the reason that comes back.
 */
#include "engine/audio/AudioFileLength.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Copies the characters without a terminating zero, as chunk names in a WAV file are exactly four
// bytes.
void put(Bytes& b, const std::string& text) {
    b.insert(b.end(), text.begin(), text.end());
}
void put32(Bytes& b, std::uint32_t v) {
    // Lowest byte first, the order RIFF files use: 8000 (0x1F40) becomes 40 1F 00 00.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}

// `extraChunk`: a chunk of that (odd) length before the data; `openEnded`: the data size left as
// 0xFFFFFFFF, as streamed files do.
Bytes wav(std::uint32_t rate, std::uint16_t channels, std::uint16_t bits, std::uint32_t frames,
          const std::string& extraChunk = "", bool openEnded = false) {
    // Bytes in one frame, that is, one sample for every channel: 2 channels of 16 bits give 4.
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
        // RIFF chunks start at even offsets. The pad byte is not counted in the chunk's size:
        // "abc" is stored with size 3 but takes 4 bytes, so a reader that skips just 3 misses the
        // next chunk.
        if (extraChunk.size() % 2) b.push_back(0);
    }
    put(b, "fmt ");
    // The size of the fields that follow in this chunk: 2 + 2 + 4 + 4 + 2 + 2 bytes. The 1 after
    // it is the format tag for PCM.
    put32(b, 16);
    put16(b, 1);
    put16(b, channels);
    put32(b, rate);
    put32(b, rate * block);
    put16(b, block);
    put16(b, bits);
    put(b, "data");
    // The samples are written in either case, so an open-ended file must be measured by the data
    // present: 2000 one-byte frames at 8000 Hz last 0.25 s.
    put32(b, openEnded ? 0xFFFFFFFFu : dataSize);
    // 0x80 is the middle level, silence, for unsigned 8-bit samples. The tests look at the number
    // of bytes, not at the sound.
    b.resize(b.size() + dataSize, 0x80);
    return b;
}

// A file as the decoder's own encoder writes it: `frames` frames of a quiet ramp.
struct Encoded {
    // A libsndfile container flag combined with a codec flag, such as SF_FORMAT_OGG |
    // SF_FORMAT_VORBIS.
    int format;
    int rate;
    int channels;
    sf_count_t frames;
};

struct LengthCase {
    const char* name;
    std::variant<Bytes, Encoded> content;
    // 0 for content without a countable length: the cut, unknown and empty files are still
    // expected to answer with a value, not with nothing.
    float seconds;
};

void write(const fs::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void write(const fs::path& file, const Encoded& encoded) {
    SF_INFO info{};
    info.samplerate = encoded.rate;
    info.channels = encoded.channels;
    info.format = encoded.format;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    // sf_strerror(nullptr) describes the last failed open, for which there is no handle to ask.
    ASSERT_NE(out, nullptr) << sf_strerror(nullptr);
    // Samples are interleaved, so the buffer needs frames times channels: 88200 stereo frames take
    // 176400 floats.
    std::vector<float> samples(static_cast<std::size_t>(encoded.frames * encoded.channels));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.1f * static_cast<float>(i % 100) / 100.0f;
    // sf_writef_float counts in frames; sf_write_float would count single samples.
    EXPECT_EQ(sf_writef_float(out, samples.data(), encoded.frames), encoded.frames);
    // Closing finishes the encoded stream and its headers, so it has to come before the file is
    // read back.
    sf_close(out);
}

void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << c.name;
}

class AudioFileLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(AudioFileLength, IsCountedByTheDecoder) {
    // The process id and case name keep test processes that run side by side from writing to the
    // same file.
    const fs::path file =
        fs::temp_directory_path() / ("wedding-audio-" + std::to_string(::getpid()) + "-" + GetParam().name);
    std::visit([&file](const auto& content) { write(file, content); }, GetParam().content);
    std::string reason;
    const auto length = Engine::ReadAudioFileLength(file.string(), reason);
    // Removed before the assertions, since a failed ASSERT leaves the test at once.
    fs::remove(file);
    ASSERT_TRUE(length.has_value());
    EXPECT_NEAR(*length, GetParam().seconds, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, AudioFileLength,
    ::testing::Values(
        LengthCase{"WavMono8Bit", wav(8000, 1, 8, 8000), 1.0f},
        LengthCase{"WavStereo16Bit", wav(44100, 2, 16, 22050), 0.5f},
        LengthCase{"WavWithAnOddChunkFirst", wav(8000, 1, 8, 4000, "abc"), 0.5f},
        LengthCase{"WavOpenEnded", wav(8000, 1, 8, 2000, "", true), 0.25f},
        LengthCase{"WavTruncated",
                   [] {
                       Bytes b = wav(8000, 1, 8, 8000);
                       // The full header takes 44 bytes. Cutting at 30 ends the file inside the
                       // "fmt " chunk, before the block size, the bit depth and the data.
                       b.resize(30);
                       return b;
                   }(),
                   0.0f},
        LengthCase{"OggVorbis", Encoded{SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, 88200}, 2.0f},
        LengthCase{"OggOpus", Encoded{SF_FORMAT_OGG | SF_FORMAT_OPUS, 48000, 1, 48000}, 1.0f},
        LengthCase{"Flac", Encoded{SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 22050, 1, 11025}, 0.5f},
        LengthCase{"UnknownFormat", Bytes{'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0.0f},
        LengthCase{"Empty", Bytes{}, 0.0f}),
    Testing::CaseName{});

// Where a sound should be, something that is not one to read: each answers nothing at once with its
// reason; a FIFO with no writer would block a reader forever, /dev/zero never ends.
TEST(AudioFileLengthUnreadable, AnswersNothingAtOnceWithTheReason) {
    const fs::path fifo = fs::temp_directory_path() / ("wedding-audio-fifo-" + std::to_string(::getpid()));
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const fs::path folder = fs::temp_directory_path();
    struct Case {
        std::string path;
        const char* reason;
    };
    for (const Case& c :
         {Case{"/nonexistent/wedding/clip.wav", "No such file"}, Case{fifo.string(), "not a regular file"},
          Case{"/dev/zero", "not a regular file"}, Case{folder.string(), "not a regular file"}}) {
        // Fresh for every case, so that text left by an earlier one cannot satisfy the search
        // below.
        std::string reason;
        // EXPECT rather than ASSERT, so that a failure still reaches the removal of the FIFO.
        EXPECT_FALSE(Engine::ReadAudioFileLength(c.path, reason).has_value()) << c.path;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.path << ": " << reason;
    }
    fs::remove(fifo);
}

}  // namespace
