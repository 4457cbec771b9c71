/*
 * Turns image files and two generated pictures into OpenGL textures, each made at first request
 * and reused until the destructor deletes them. FromArt reads, decodes and uploads a file, stores
 * the outcome under its name, and hands out the white pixel wherever no texture came of it.
 * Uploading and deleting need the OpenGL context current.
 */
#include "engine/window/GlTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Texture.h"

namespace Engine {

GlTextureCache::~GlTextureCache() {
    for (auto& [file, image] : m_files) Release(image);
    Release(m_white);
    Release(m_softDot);
}

// The surface stays the caller's to free; only the converted copy is freed here. RGBA32 fixes the
// byte order in memory, matching GL_RGBA with unsigned bytes on any machine. A failed conversion
// returns an image with id 0.
GlImage GlTextureCache::Upload(SDL_Surface* surface, bool smooth) {
    GlImage image;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        Log::Error(std::string("Cannot convert an image for the graphics card: ") + SDL_GetError());
        return image;
    }
    glGenTextures(1, &image.id);
    glBindTexture(GL_TEXTURE_2D, image.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Row length counts pixels, hence pitch / 4, and covers padding at the row ends. The setting
    // outlives this call, so it goes back to 0 after the upload.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The mipmap filter chosen above needs these levels; without them the texture would be
    // incomplete.
    if (smooth) glGenerateMipmap(GL_TEXTURE_2D);
    image.width = rgba->w;
    image.height = rgba->h;
    SDL_FreeSurface(rgba);
    return image;
}

void GlTextureCache::Release(GlImage& image) {
    if (image.id) glDeleteTextures(1, &image.id);
    image = {};
}

const GlImage& GlTextureCache::White() {
    if (!m_white.id) {
        SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(pixel, nullptr, SDL_MapRGBA(pixel->format, 255, 255, 255, 255));
        m_white = Upload(pixel, false);
        SDL_FreeSurface(pixel);
    }
    return m_white;
}

const GlImage& GlTextureCache::SoftDot() {
    if (!m_softDot.id) {
        constexpr int Size = 32;
        SDL_Surface* dot = SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) {
                // Samples pixel centres on a scale from -1 to 1: x 0 gives -0.96875 and x 31 gives
                // 0.96875.
                const float dx = (static_cast<float>(x) + 0.5f) / Size * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / Size * 2.0f - 1.0f;
                const float fade = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                const std::ptrdiff_t offset =
                    static_cast<std::ptrdiff_t>(y) * dot->pitch + static_cast<std::ptrdiff_t>(x) * 4;
                auto* pixel = static_cast<Uint8*>(dot->pixels) + offset;
                pixel[0] = pixel[1] = pixel[2] = 255;
                // A smoothstep eases both ends of the fade: 0.5 gives 0.25 * 2 = 0.5, stored as
                // alpha 127.
                pixel[3] = static_cast<Uint8>(255.0f * fade * fade * (3.0f - 2.0f * fade));
            }
        m_softDot = Upload(dot);
        SDL_FreeSurface(dot);
    }
    return m_softDot;
}

const GlImage& GlTextureCache::FromArt(const std::string& file) {
    if (file.empty()) return White();
    auto it = m_files.find(file);
    if (it != m_files.end()) return it->second.id ? it->second : White();
    GlImage image;
    // Decoded from bytes already read (and checked), so the decoder never opens the file itself.
    if (const std::optional<std::string> bytes = ImageFile::Read(file)) {
        // The stream only borrows the bytes, which live until the end of this block; the 1 passed
        // to IMG_Load_RW closes it.
        SDL_RWops* in = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        if (SDL_Surface* surface = in ? IMG_Load_RW(in, 1) : nullptr) {
            if (surface->w > ImageFile::MaxSide || surface->h > ImageFile::MaxSide)
                ImageFile::ReportTooLarge(file, surface->w, surface->h);
            else
                image = Upload(surface);
            SDL_FreeSurface(surface);
        } else {
            Log::Error("Cannot read the image " + ContentFiles::Resolve(Texture::Folder, file) + ": " +
                       IMG_GetError());
        }
    }
    // Failures are stored too, with id 0, so a bad file is read and logged once and later calls
    // get the white pixel directly.
    it = m_files.emplace(file, image).first;
    return it->second.id ? it->second : White();
}

}  // namespace Engine
