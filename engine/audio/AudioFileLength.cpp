#include "engine/audio/AudioFileLength.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace Engine {

namespace {

std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}
std::uint64_t le64(const unsigned char* p) {
    return std::uint64_t(le32(p)) | std::uint64_t(le32(p + 4)) << 32;
}

bool readAt(std::ifstream& in, std::uint64_t offset, unsigned char* out, std::size_t size) {
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(size));
    return static_cast<std::size_t>(in.gcount()) == size;
}

// Walks the chunks after the 12-byte RIFF header: "fmt " gives the byte rate, "data" the sound's size.
float wavLength(std::ifstream& in, std::uint64_t fileSize) {
    std::uint32_t byteRate = 0;
    std::uint64_t offset = 12;
    unsigned char header[8];
    while (offset + 8 <= fileSize && readAt(in, offset, header, 8)) {
        const std::uint64_t size = le32(header + 4);
        if (std::memcmp(header, "fmt ", 4) == 0) {
            unsigned char format[16];
            if (size < 16 || !readAt(in, offset + 8, format, 16)) return 0.0f;
            byteRate = le32(format + 8);
        } else if (std::memcmp(header, "data", 4) == 0) {
            if (byteRate == 0) return 0.0f;
            // A streamed file may leave the size open: the sound then runs to the end of the file.
            const std::uint64_t available = fileSize - (offset + 8);
            return static_cast<float>(static_cast<double>(std::min<std::uint64_t>(size, available)) /
                                      byteRate);
        }
        offset += 8 + size + (size & 1);
    }
    return 0.0f;
}

// The first page's first packet names the codec and its rate; the last page's granule position counts the
// samples (Opus always counts at 48 kHz, after a pre-skip).
float oggLength(std::ifstream& in, std::uint64_t fileSize) {
    unsigned char page[27 + 255];
    if (!readAt(in, 0, page, 27)) return 0.0f;
    const unsigned segments = page[26];
    unsigned char packet[19];
    if (!readAt(in, 27 + segments, packet, sizeof packet)) return 0.0f;
    double rate = 0.0;
    std::uint64_t preSkip = 0;
    if (std::memcmp(packet, "\x01vorbis", 7) == 0) {
        rate = le32(packet + 12);
    } else if (std::memcmp(packet, "OpusHead", 8) == 0) {
        rate = 48000.0;
        preSkip = le16(packet + 10);
    }
    if (rate <= 0.0) return 0.0f;

    const std::uint64_t tail = std::min<std::uint64_t>(fileSize, 65536);
    std::vector<unsigned char> bytes(tail);
    if (!readAt(in, fileSize - tail, bytes.data(), bytes.size())) return 0.0f;
    for (std::size_t i = bytes.size() >= 14 ? bytes.size() - 13 : 0; i-- > 0;) {
        if (std::memcmp(&bytes[i], "OggS", 4) != 0) continue;
        const std::uint64_t granule = le64(&bytes[i + 6]);
        if (granule == ~std::uint64_t(0)) continue;  // a page on which no packet ends
        return granule > preSkip ? static_cast<float>((granule - preSkip) / rate) : 0.0f;
    }
    return 0.0f;
}

}  // namespace

std::optional<float> ReadAudioFileLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::uint64_t fileSize = static_cast<std::uint64_t>(in.tellg());
    unsigned char magic[12];
    if (!readAt(in, 0, magic, sizeof magic)) return 0.0f;
    if (std::memcmp(magic, "RIFF", 4) == 0 && std::memcmp(magic + 8, "WAVE", 4) == 0)
        return wavLength(in, fileSize);
    if (std::memcmp(magic, "OggS", 4) == 0) return oggLength(in, fileSize);
    return 0.0f;
}

}  // namespace Engine
