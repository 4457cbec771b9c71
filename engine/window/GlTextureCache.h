#pragma once

#include <epoxy/gl.h>

#include <map>
#include <string>

struct SDL_Surface;

namespace Engine {

// An image on the graphics card. Its first row is the image's top row, so a shader samples image
// point (x, y from the bottom) at (x, 1 - y).
struct GlImage {
    GLuint id = 0;
    int width = 0;
    int height = 0;
};

// The images that sprites and materials name, read from the content's Art folder with SDL_image the first
// time they are drawn and kept for the whole run. A file that cannot be read, or that ImageFile refuses
// (not a regular file, a link out of the content, too large), is reported once and draws as plain white,
// tinted by the colour it is drawn with, as does an empty file name.
class GlTextureCache {
  public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    const GlImage& FromArt(const std::string& file);
    const GlImage& White();
    // A white dot fading out towards its edge: what an untextured particle looks like.
    const GlImage& SoftDot();

    // Uploads a surface of any pixel format as straight-alpha RGBA.
    static GlImage Upload(SDL_Surface* surface, bool smooth = true);
    static void Release(GlImage& image);

  private:
    std::map<std::string, GlImage> m_files;
    GlImage m_white;
    GlImage m_softDot;
};

}  // namespace Engine
