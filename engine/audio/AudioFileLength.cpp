/*
 * Measures a sound by reading the whole file into memory and giving libsndfile callbacks that
 * share one Memory cursor over those bytes; frames divided by sample rate give the seconds.
 */
#include "engine/audio/AudioFileLength.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

#include "engine/core/RegularFile.h"

namespace Engine {

namespace {

// The decoder reads from bytes already read (and checked), so it never opens the file itself.
struct Memory {
    // Only a reference: the string must outlive the decoder's use of it.
    const std::string& bytes;
    sf_count_t at = 0;
};

sf_count_t length(void* data) {
    return static_cast<sf_count_t>(static_cast<Memory*>(data)->bytes.size());
}

sf_count_t seek(sf_count_t offset, int whence, void* data) {
    auto& memory = *static_cast<Memory*>(data);
    const sf_count_t size = static_cast<sf_count_t>(memory.bytes.size());
    sf_count_t next = offset;
    if (whence == SEEK_CUR) next = memory.at + offset;
    if (whence == SEEK_END) next = size + offset;
    // Keeps the cursor within 0 and size, which read's subtraction relies on. With 100 bytes,
    // SEEK_END and -8 gives 92; SEEK_CUR and 20 from there is held at 100.
    memory.at = std::clamp<sf_count_t>(next, 0, size);
    return memory.at;
}

sf_count_t read(void* out, sf_count_t count, void* data) {
    auto& memory = *static_cast<Memory*>(data);
    const sf_count_t size = static_cast<sf_count_t>(memory.bytes.size());
    // At 92 of 100 bytes, a request for 20 copies 8; the next one gets 0, the end of the data.
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, size - memory.at);
    std::memcpy(out, memory.bytes.data() + memory.at, static_cast<std::size_t>(n));
    memory.at += n;
    return n;
}

sf_count_t write(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t tell(void* data) {
    return static_cast<Memory*>(data)->at;
}

}  // namespace

std::optional<float> ReadAudioFileLength(const std::string& path, std::string& reason) {
    const std::optional<std::string> bytes = RegularFile::Read(path, MaxAudioFileBytes, reason);
    if (!bytes) return std::nullopt;
    Memory memory{*bytes};
    SF_VIRTUAL_IO io{length, seek, read, write, tell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
    if (!file) return 0.0f;  // a format the decoder does not know, or a broken file
    sf_close(file);
    if (info.samplerate <= 0 || info.frames <= 0 || info.frames == SF_COUNT_MAX) return 0.0f;
    // 66150 frames at 44100 Hz give 1.5. The division is in double because float cannot hold every
    // frame count above 2^24 exactly.
    return static_cast<float>(static_cast<double>(info.frames) / info.samplerate);
}

}  // namespace Engine
