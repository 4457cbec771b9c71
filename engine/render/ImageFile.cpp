/*
 * Loads the raw bytes of an image file and turns away oversized ones before a decoder sees them.
 * Reading resolves the path, loads the file under the byte limit, then checks the size a PNG
 * header states. Other formats pass that last check unmeasured, so their decoder has to compare
 * the decoded size and report through the same message.
 */
#include "engine/render/ImageFile.h"

#include <cstdint>

#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

// Most significant byte first, as PNG stores numbers: 00 00 04 00 gives 1024. The cast stops a
// byte of 0x80 or more from being sign-extended over the higher bits. The caller makes sure that
// four bytes exist from `at`.
std::uint32_t bigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// True, with the stated size, when the bytes begin like a PNG (signature, then the header chunk).
bool pngSize(const std::string& bytes, std::uint32_t& width, std::uint32_t& height) {
    static constexpr char Signature[] = "\x89PNG\r\n\x1a\n";
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type, 4
    // of width and 4 of height. Checking this first keeps the reads below in bounds.
    if (bytes.size() < 24 || bytes.compare(0, 8, Signature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return false;
    width = bigEndian32(bytes, 16);
    height = bigEndian32(bytes, 20);
    return true;
}

void reportTooLarge(const std::string& path, std::uint64_t width, std::uint64_t height) {
    Log::Error("Cannot read the image " + path + ": it is " + std::to_string(width) + "x" +
               std::to_string(height) + " pixels, more than " + std::to_string(ImageFile::MaxSide) +
               " a side");
}

}  // namespace

std::optional<std::string> ImageFile::Read(const std::string& file) {
    const std::string path = ContentFiles::Resolve(Texture::Folder, file);
    if (path.empty()) {
        Log::Error("Cannot read the image " + file + ": it is outside the Art folder");
        return std::nullopt;
    }
    std::string reason;
    std::optional<std::string> bytes = ContentFiles::Read(path, MaxBytes, reason);
    if (!bytes) {
        Log::Error("Cannot read the image " + path + ": " + reason);
        return std::nullopt;
    }
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // A side of exactly 4096 passes and 4097 is refused. Bytes that do not begin like a PNG are
    // returned as they are.
    if (pngSize(*bytes, width, height) && (width > MaxSide || height > MaxSide)) {
        reportTooLarge(path, width, height);
        return std::nullopt;
    }
    return bytes;
}

void ImageFile::ReportTooLarge(const std::string& file, int width, int height) {
    const std::string path = ContentFiles::Resolve(Texture::Folder, file);
    // Falls back to the name as given when it does not resolve, so the line still names the image.
    reportTooLarge(path.empty() ? file : path, static_cast<std::uint64_t>(width),
                   static_cast<std::uint64_t>(height));
}

}  // namespace Engine
