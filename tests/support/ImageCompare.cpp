/*
 * Loads images into tightly packed RGBA bytes and decides whether two of them look alike.
 * ComparePng loads both files and passes them to ComparePictures, which accepts identical bytes at
 * once and otherwise blurs both pictures, measures each pixel's distance in both directions and
 * judges the share that is too far off. An unreadable picture is recognised by its width of 0. In
 * update mode a missing or failing reference is overwritten and reported as a match.
 */
#include "support/ImageCompare.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace Testing {

namespace {
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr load(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return {nullptr, SDL_FreeSurface};
    // RGBA32 names the byte order in memory, red first, whatever the machine's endianness, so the
    // bytes can be indexed by channel. The source surface is freed here even if the conversion
    // gives null.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return {rgba, SDL_FreeSurface};
}

bool updating() {
    const char* flag = std::getenv("WEDDING_UPDATE_REFERENCES");
    return flag && std::string(flag) == "1";
}

// File system errors leave this function as exceptions, so a failed copy is not reported as a
// match.
ImageComparison update(const std::string& actualPath, const std::string& referencePath) {
    std::filesystem::create_directories(std::filesystem::path(referencePath).parent_path());
    std::filesystem::copy_file(actualPath, referencePath, std::filesystem::copy_options::overwrite_existing);
    return {true, "reference updated: " + referencePath};
}
}  // namespace

Picture Picture::Load(const std::string& path) {
    Picture picture;
    SurfacePtr surface = load(path);
    if (!surface) return picture;
    picture.width = surface->w;
    picture.height = surface->h;
    for (int y = 0; y < surface->h; ++y) {
        // `pitch` is the length of a row in bytes and may include padding. Copying row by row
        // leaves the padding out, which PixelOffset relies on.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        picture.rgba.insert(picture.rgba.end(), row, row + surface->w * 4);
    }
    return picture;
}

std::array<int, 4> Picture::At(int x, int y) const {
    // -1 cannot be a channel value, so a probe outside the picture differs from every real pixel,
    // transparent black included.
    if (x < 0 || y < 0 || x >= width || y >= height) return {-1, -1, -1, -1};
    // Rows are stored from the top: in a picture 10 high, y = 0 reads row 9.
    const std::size_t at = PixelOffset(x, height - 1 - y, width);
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

namespace {

// How far the softening reaches: each channel becomes the mean of its 5x5 neighbourhood.
constexpr int kBlurRadius = 2;

// One pass of the box blur along x (`step` 4) or y (`step` 4 * width), clamped at the borders.
std::vector<std::uint8_t> boxPass(const std::vector<std::uint8_t>& in, int width, int height, bool alongX) {
    // Results go to a second buffer, because later pixels still need the unblurred neighbours.
    std::vector<std::uint8_t> out(in.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (std::size_t c = 0; c < 4; ++c) {
                int sum = 0;
                int count = 0;
                for (int d = -kBlurRadius; d <= kBlurRadius; ++d) {
                    const int nx = alongX ? x + d : x;
                    const int ny = alongX ? y : y + d;
                    // Neighbours outside the picture are left out of the mean, not counted as
                    // black. The first pixel of a row averages 3 values; `count` is never 0, as
                    // the pixel itself is always inside.
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    sum += in[PixelOffset(nx, ny, width) + c];
                    ++count;
                }
                // Adding half the count rounds to nearest: over 5 values a sum of 7 gives 1 and a
                // sum of 8 gives 2.
                out[PixelOffset(x, y, width) + c] = static_cast<std::uint8_t>((sum + count / 2) / count);
            }
    return out;
}

std::vector<std::uint8_t> blurred(const Picture& p) {
    // A pass along x followed by one along y covers the 5x5 square with 10 reads per channel
    // instead of 25.
    return boxPass(boxPass(p.rgba, p.width, p.height, true), p.width, p.height, false);
}

// How near `b` comes to pixel (x, y) of `a` within one step: the smallest largest-channel difference.
int nearest(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int width, int height,
            int x, int y) {
    const std::uint8_t* pa = &a[PixelOffset(x, y, width)];
    int best = 255;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            const std::uint8_t* pb = &b[PixelOffset(nx, ny, width)];
            int largest = 0;
            // The worst channel decides for a neighbour, so a match in three channels cannot hide
            // a difference in the fourth.
            for (int c = 0; c < 4; ++c) largest = std::max(largest, std::abs(int(pa[c]) - int(pb[c])));
            best = std::min(best, largest);
            if (best == 0) return 0;
        }
    return best;
}

}  // namespace

ImageComparison ComparePictures(const Picture& actual, const Picture& reference, ImageTolerance tolerance) {
    // Must come first: the code below uses one width and height to index both pictures.
    if (actual.width != reference.width || actual.height != reference.height)
        return {false, "size " + std::to_string(actual.width) + "x" + std::to_string(actual.height) +
                           " instead of " + std::to_string(reference.width) + "x" +
                           std::to_string(reference.height)};
    if (actual.rgba == reference.rgba) return {true, {}};  // the common case on the machine that made them
    const auto a = blurred(actual);
    const auto r = blurred(reference);
    long differing = 0;
    int worst = 0;
    for (int y = 0; y < actual.height; ++y)
        for (int x = 0; x < actual.width; ++x) {
            // One direction is not enough. Where the actual picture is plain and the reference has
            // a small spot, the plain pixel finds a plain neighbour and gives 0; only the search
            // from the reference's side sees the spot.
            const int distance = std::max(nearest(a, r, actual.width, actual.height, x, y),
                                          nearest(r, a, actual.width, actual.height, x, y));
            worst = std::max(worst, distance);
            if (distance > tolerance.channelTolerance) ++differing;
        }
    // An empty picture would divide by zero. With the default share of 0.005, a picture of 800x600
    // passes with 2400 differing pixels and fails with 2401.
    const double share = actual.width * actual.height == 0
                             ? 0.0
                             : static_cast<double>(differing) / (double(actual.width) * actual.height);
    if (share <= tolerance.maxDifferingShare) return {true, {}};
    // `worst` is the largest distance on the blurred pictures, so it can be smaller than the raw
    // difference.
    return {false, std::to_string(differing) + " pixels (" + std::to_string(share * 100.0) +
                       "%) differ by up to " + std::to_string(worst)};
}

ImageComparison ComparePng(const std::string& actualPath, const std::string& referencePath,
                           ImageTolerance tolerance) {
    const Picture actual = Picture::Load(actualPath);
    // The error text is read before the next load, which could replace it.
    if (actual.width == 0) return {false, "cannot read " + actualPath + ": " + IMG_GetError()};
    const Picture reference = Picture::Load(referencePath);
    // A reference that exists but cannot be decoded is treated like a missing one.
    if (reference.width == 0) {
        if (updating()) return update(actualPath, referencePath);
        return {false,
                "no reference picture " + referencePath + " (make it with WEDDING_UPDATE_REFERENCES=1)"};
    }
    ImageComparison comparison = ComparePictures(actual, reference, tolerance);
    if (comparison.matches) return comparison;
    // Reached only after a failed comparison, so update mode leaves a reference that matches
    // within the tolerance untouched.
    if (updating()) return update(actualPath, referencePath);
    comparison.message += " (reference " + referencePath + ", actual " + actualPath + ")";
    return comparison;
}

}  // namespace Testing
