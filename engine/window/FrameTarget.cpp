/*
 * Owns the framebuffers a frame is drawn into and carries the result to the window or back to
 * memory. Resize picks the route: straight into the window, into a multisampled buffer, or into a
 * plain one. A frame then goes through BindForDrawing, the drawing itself and Finish, after which
 * ReadPixels can fetch the picture. The OpenGL calls, those of the destructor included, need their
 * context current; SavePng works on memory alone.
 */
#include "engine/window/FrameTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <glm/common.hpp>

#include "engine/core/Log.h"

namespace Engine {

FrameTarget::~FrameTarget() {
    release(m_multisampled);
    release(m_resolved);
}

// Clearing the names afterwards makes a second release harmless and lets a zero framebuffer mean
// that the buffers do not exist.
void FrameTarget::release(Buffers& buffers) {
    if (buffers.framebuffer) glDeleteFramebuffers(1, &buffers.framebuffer);
    if (buffers.color) glDeleteRenderbuffers(1, &buffers.color);
    if (buffers.depth) glDeleteRenderbuffers(1, &buffers.depth);
    buffers = {};
}

// Zero samples gives ordinary single-sample storage. An incomplete framebuffer is released before
// returning, so the caller holds either a whole set or none; the window's framebuffer is bound
// again either way.
bool FrameTarget::make(Buffers& buffers, glm::ivec2 size, int samples, bool withDepth) {
    glGenFramebuffers(1, &buffers.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, buffers.framebuffer);
    glGenRenderbuffers(1, &buffers.color);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers.color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers.color);
    if (withDepth) {
        glGenRenderbuffers(1, &buffers.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers.depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers.depth);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) release(buffers);
    return complete;
}

bool FrameTarget::Resize(glm::ivec2 size, int samples) {
    // The asked sample count is compared, not the achieved one, so a driver that refused
    // multisampling is not asked again at the same size. A failed attempt leaves no resolved
    // framebuffer and is therefore retried.
    if (size == m_size && samples == m_askedSamples && (m_direct || m_resolved.framebuffer)) return true;
    release(m_multisampled);
    release(m_resolved);
    // Pixels kept at the old size would not match the new one.
    m_kept.clear();
    m_size = glm::max(size, glm::ivec2(1));
    m_samples = m_askedSamples = samples;
    m_direct = samples <= 1 && m_windowHasDepth;
    if (m_direct) return true;
    if (samples > 1 && !make(m_multisampled, m_size, samples, true)) {
        Log::Error("Multisampling is not available; drawing without it");
        // Drawing now goes to the resolved buffer, and the zero makes the next make call give it a
        // depth buffer. When multisampling works, the resolved buffer receives only colour and
        // needs none.
        m_samples = 0;
    }
    if (!make(m_resolved, m_size, 0, m_samples <= 1)) {
        Log::Error("Cannot create the frame's off-screen buffers");
        release(m_multisampled);
        return false;
    }
    return true;
}

void FrameTarget::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_direct                     ? 0
                                      : m_multisampled.framebuffer ? m_multisampled.framebuffer
                                                                   : m_resolved.framebuffer);
    glViewport(0, 0, m_size.x, m_size.y);
}

void FrameTarget::Finish() {
    if (m_direct) {
        if (m_keepFrames) m_kept = readFramebuffer(0);
        return;
    }
    // One copy a frame: the multisampled drawing resolves straight into the window.
    glBindFramebuffer(GL_READ_FRAMEBUFFER,
                      m_multisampled.framebuffer ? m_multisampled.framebuffer : m_resolved.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // OpenGL requires equal source and destination sizes when resolving samples, so this copy
    // cannot also scale.
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<std::uint8_t> FrameTarget::blank() const {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(m_size.x) * static_cast<std::size_t>(m_size.y) *
                                     4);
}

std::vector<std::uint8_t> FrameTarget::readFramebuffer(GLuint framebuffer) const {
    std::vector<std::uint8_t> pixels = blank();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return pixels;
}

std::vector<std::uint8_t> FrameTarget::ReadPixels() const {
    // With nothing kept, a zero-filled picture of the current size stands in, so callers get width
    // times height times 4 bytes either way.
    if (m_direct) return m_kept.empty() ? blank() : m_kept;
    if (!m_resolved.framebuffer) return blank();
    if (m_multisampled.framebuffer) {
        // Resolved only when a picture is asked for; the drawing stays in its buffer after the frame.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_multisampled.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_resolved.framebuffer);
        glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    }
    return readFramebuffer(m_resolved.framebuffer);
}

// The pixels must hold size.x times size.y times 4 bytes, with no padding between rows.
bool FrameTarget::SavePng(const std::string& path, const std::vector<std::uint8_t>& pixels, glm::ivec2 size) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("Cannot write the screenshot " + path + ": " + SDL_GetError());
        return false;
    }
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    for (int y = 0; y < size.y; ++y) {
        auto* out = static_cast<std::uint8_t*>(surface->pixels) +
                    static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->pitch);
        // PNG rows run top to bottom, so the rows are flipped: at 100 by 50, output row 0 reads
        // from byte 49 * 400 = 19600. Writing steps by the surface's pitch, which may be larger
        // than the row's bytes.
        const std::uint8_t* in = pixels.data() + static_cast<std::size_t>(size.y - 1 - y) * row;
        for (std::size_t x = 0; x < row; x += 4) {
            out[x] = in[x];
            out[x + 1] = in[x + 1];
            out[x + 2] = in[x + 2];
            out[x + 3] = 255;
        }
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("Cannot write the screenshot " + path + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace Engine
