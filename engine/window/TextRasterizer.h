#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/window/GlTextureCache.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine {

// Turns strings into white, straight-alpha text images with SDL_ttf, tinted when drawn. A block is
// wrapped at a width in pixels (0: only at line breaks) and its lines aligned left, centre or right.
// With an outline the block also gets the outline's image, `outline` pixels larger on every side; the
// fill goes `outline` pixels in from its top-left corner. Blocks are kept while they are drawn and
// dropped after some frames unused, so a counting timer does not pile up images. A font that cannot be
// opened is reported once and texts draw nothing.
class TextRasterizer {
  public:
    enum class Align { Left = 0, Center = 1, Right = 2 };

    struct Block {
        GlImage fill;
        GlImage outline;  // no image without an outline
        int outlinePixels = 0;
        std::uint64_t lastUsed = 0;
    };

    explicit TextRasterizer(std::string fontFile);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // Null for an empty string or when no font is available.
    const Block* Get(const std::string& text, int pixelSize, int outlinePixels, int wrapWidth, Align align);
    // Ends a frame: drops blocks not drawn lately.
    void EndFrame();

  private:
    using Key = std::tuple<std::string, int, int, int, int>;

    TTF_Font* font(int pixelSize, int outlinePixels);

    std::string m_fontFile;
    bool m_reported = false;
    std::map<std::pair<int, int>, TTF_Font*> m_fonts;
    std::map<Key, Block> m_blocks;
    std::uint64_t m_frame = 0;
};

}  // namespace Engine
