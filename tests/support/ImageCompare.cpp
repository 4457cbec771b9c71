#include "support/ImageCompare.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace Testing {

namespace {
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr load(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return {nullptr, SDL_FreeSurface};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return {rgba, SDL_FreeSurface};
}

bool updating() {
    const char* flag = std::getenv("WEDDING_UPDATE_REFERENCES");
    return flag && std::string(flag) == "1";
}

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
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        picture.rgba.insert(picture.rgba.end(), row, row + surface->w * 4);
    }
    return picture;
}

std::array<int, 4> Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {-1, -1, -1, -1};
    const std::size_t at = (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(x)) *
                           4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

ImageComparison ComparePng(const std::string& actualPath, const std::string& referencePath,
                           ImageTolerance tolerance) {
    SurfacePtr actual = load(actualPath);
    if (!actual) return {false, "cannot read " + actualPath + ": " + IMG_GetError()};
    SurfacePtr reference = load(referencePath);
    if (!reference) {
        if (updating()) return update(actualPath, referencePath);
        return {false,
                "no reference picture " + referencePath + " (make it with WEDDING_UPDATE_REFERENCES=1)"};
    }
    if (actual->w != reference->w || actual->h != reference->h) {
        if (updating()) return update(actualPath, referencePath);
        return {false, "size " + std::to_string(actual->w) + "x" + std::to_string(actual->h) +
                           " instead of " + std::to_string(reference->w) + "x" +
                           std::to_string(reference->h)};
    }
    long differing = 0;
    int worst = 0;
    for (int y = 0; y < actual->h; ++y) {
        const auto* a = static_cast<const Uint8*>(actual->pixels) + y * actual->pitch;
        const auto* r = static_cast<const Uint8*>(reference->pixels) + y * reference->pitch;
        for (int x = 0; x < actual->w * 4; x += 4) {
            int largest = 0;
            for (int c = 0; c < 4; ++c) largest = std::max(largest, std::abs(int(a[x + c]) - int(r[x + c])));
            worst = std::max(worst, largest);
            if (largest > tolerance.channelTolerance) ++differing;
        }
    }
    const double share = static_cast<double>(differing) / (static_cast<double>(actual->w) * actual->h);
    if (share <= tolerance.maxDifferingShare) return {true, {}};
    if (updating()) return update(actualPath, referencePath);
    return {false, std::to_string(differing) + " pixels (" + std::to_string(share * 100.0) +
                       "%) differ from " + referencePath + " by up to " + std::to_string(worst) +
                       "; actual: " + actualPath};
}

}  // namespace Testing
