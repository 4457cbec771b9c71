/*
 * Rasterises strings with SDL_ttf, uploads them as textures and caches both the opened fonts and
 * the finished blocks. Get looks a block up by its text and layout values, renders it on a miss
 * and stamps it with the current frame. EndFrame advances that frame count and releases blocks
 * left unstamped too long, so a pointer from Get should not be kept past it. Uploads and releases
 * need a current GL context.
 */
#include "engine/window/TextRasterizer.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

namespace {
constexpr std::uint64_t UnusedFramesBeforeEviction = 120;
constexpr int LargestPixelSize = 512;
}  // namespace

TextRasterizer::TextRasterizer(std::string fontFile) : m_fontFile(std::move(fontFile)) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("Cannot start the font library: ") + TTF_GetError());
        m_reported = true;
    }
}

TextRasterizer::~TextRasterizer() {
    for (auto& [key, block] : m_blocks) {
        GlTextureCache::Release(block.fill);
        GlTextureCache::Release(block.outline);
    }
    // Fonts are closed before TTF_Quit, which tears down the library they belong to.
    for (auto& [key, font] : m_fonts)
        if (font) TTF_CloseFont(font);
    if (TTF_WasInit()) TTF_Quit();
}

TTF_Font* TextRasterizer::font(int pixelSize, int outlinePixels) {
    const auto key = std::make_pair(pixelSize, outlinePixels);
    auto it = m_fonts.find(key);
    if (it != m_fonts.end()) return it->second;
    // After the first failure, sizes not yet cached get null without another attempt; the null is
    // cached too, so the error is logged once.
    TTF_Font* opened = m_reported ? nullptr : TTF_OpenFont(m_fontFile.c_str(), pixelSize);
    if (!opened && !m_reported) {
        Log::Error("Cannot open the font " + m_fontFile + ": " + TTF_GetError());
        m_reported = true;
    }
    if (opened) {
        TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
        TTF_SetFontOutline(opened, outlinePixels);
    }
    m_fonts.emplace(key, opened);
    return opened;
}

const TextRasterizer::Block* TextRasterizer::Get(const std::string& text, int pixelSize, int outlinePixels,
                                                 int wrapWidth, Align align) {
    if (text.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, LargestPixelSize);
    outlinePixels = std::max(outlinePixels, 0);
    wrapWidth = std::max(wrapWidth, 0);
    Key key{text, pixelSize, outlinePixels, wrapWidth, static_cast<int>(align)};
    auto it = m_blocks.find(key);
    if (it == m_blocks.end()) {
        TTF_Font* fill = font(pixelSize, 0);
        TTF_Font* outline = outlinePixels > 0 ? font(pixelSize, outlinePixels) : nullptr;
        if (!fill || (outlinePixels > 0 && !outline)) return nullptr;
        const SDL_Color white{255, 255, 255, 255};
        Block block;
        block.outlinePixels = outlinePixels;
        TTF_SetFontWrappedAlign(fill, static_cast<int>(align));
        if (SDL_Surface* surface =
                TTF_RenderUTF8_Blended_Wrapped(fill, text.c_str(), white, static_cast<Uint32>(wrapWidth))) {
            block.fill = GlTextureCache::Upload(surface);
            SDL_FreeSurface(surface);
        }
        if (outline) {
            TTF_SetFontWrappedAlign(outline, static_cast<int>(align));
            // Outlined lines are wider by the outline on both sides, so the limit grows with them:
            // 200 with an outline of 3 becomes 206. A limit of 0 stays 0, since 6 would switch
            // wrapping on.
            const auto outlineWrap = static_cast<Uint32>(wrapWidth > 0 ? wrapWidth + 2 * outlinePixels : 0);
            if (SDL_Surface* surface =
                    TTF_RenderUTF8_Blended_Wrapped(outline, text.c_str(), white, outlineWrap)) {
                block.outline = GlTextureCache::Upload(surface);
                SDL_FreeSurface(surface);
            }
        }
        if (!block.fill.id) return nullptr;  // nothing but blanks
        it = m_blocks.emplace(std::move(key), block).first;
    }
    it->second.lastUsed = m_frame;
    return &it->second;
}

void TextRasterizer::EndFrame() {
    ++m_frame;
    for (auto it = m_blocks.begin(); it != m_blocks.end();) {
        // A block last used in frame 10 survives while the count is at most 130 and goes when it
        // reaches 131.
        if (m_frame - it->second.lastUsed > UnusedFramesBeforeEviction) {
            GlTextureCache::Release(it->second.fill);
            GlTextureCache::Release(it->second.outline);
            it = m_blocks.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
