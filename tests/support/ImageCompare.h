#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Testing {

// A PNG read back as RGBA, for probing single pixels. An unreadable file gives an empty picture.
// Where pixel (x, y) of a picture `width` pixels wide starts in its RGBA bytes, rows in stored order.
inline std::size_t PixelOffset(int x, int y, int width) {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    static Picture Load(const std::string& path);
    // The pixel at x from the left and y from the bottom, as the screen counts.
    std::array<int, 4> At(int x, int y) const;
};

// How far a rendered picture may stray from its reference. Both are first softened by a 5x5 box blur, and
// a pixel matches when some pixel within one step of it in the other picture is no more than
// `channelTolerance` apart on every channel, both ways round (so neither a missing nor an added piece
// hides). The pictures match while at most `maxDifferingShare` of the pixels differ, and the sizes agree.
// An edge that moves by a pixel or antialiases differently (a newer Mesa or FreeType) therefore passes; a
// missing panel or a wrong colour, being larger than the blur, does not.
struct ImageTolerance {
    int channelTolerance = 24;
    double maxDifferingShare = 0.005;
};

struct ImageComparison {
    bool matches = false;
    std::string message;  // why not, for the test's output
};

ImageComparison ComparePictures(const Picture& actual, const Picture& reference,
                                ImageTolerance tolerance = {});

// Compares two PNG files. With WEDDING_UPDATE_REFERENCES=1 in the environment a missing or differing
// reference is replaced by the actual picture instead (and the comparison passes), which is how the
// stored references are made.
ImageComparison ComparePng(const std::string& actualPath, const std::string& referencePath,
                           ImageTolerance tolerance = {});

}  // namespace Testing
