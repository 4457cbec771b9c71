#pragma once

#include <optional>
#include <string>

namespace Engine {

// Reads an image file of the content's Art folder for decoding, refusing what cannot be decoded safely:
// a file that is not a regular file (a FIFO would hang the first draw), a link that leads out of the
// content folder, a file of more than MaxBytes, and a PNG whose header states a side longer than MaxSide
// (decoding it would allocate every pixel first). A decoder must still refuse a decoded image with a side
// longer than MaxSide, for the formats whose size the header check does not read.
class ImageFile {
  public:
    static constexpr std::size_t MaxBytes = 16u << 20;  // 16 MiB
    static constexpr int MaxSide = 4096;                // pixels

    // The bytes of `file` (relative to the Art folder), or nothing with one log line naming the file and
    // the reason.
    static std::optional<std::string> Read(const std::string& file);
    // One log line for an image whose decoded size exceeds MaxSide.
    static void ReportTooLarge(const std::string& file, int width, int height);
};

}  // namespace Engine
