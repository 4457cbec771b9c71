#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace Engine {

// The picture a frame is drawn into, the size of the window's drawable area. Without multisampling that
// is the window's own back buffer (when it has a depth buffer): nothing is copied, which a software
// renderer would pay for as much as for a full-screen layer. Its content is undefined once shown, so a
// frame to be read back later is read before it is shown, when frames are kept (SetKeepFrames). With
// multisampling (or a window without depth) it is an off-screen picture, multisampled when the driver
// allows, copied to the window once a frame (resolving on the way); screenshots read a plain picture
// resolved from it only when asked. Reading back gives rows bottom to top, RGBA.
class FrameTarget {
  public:
    // windowHasDepth: the window's own framebuffer has a depth buffer to draw the scene with.
    explicit FrameTarget(bool windowHasDepth = false) : m_windowHasDepth(windowHasDepth) {}
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Makes (or remakes, after a resize) the buffers; false when the driver refuses them.
    bool Resize(glm::ivec2 size, int samples);
    glm::ivec2 Size() const { return m_size; }
    // The samples per pixel of the drawing, 0 when it is not multisampled.
    int Samples() const { return m_multisampled.framebuffer ? m_samples : 0; }

    // Whether each frame drawn straight into the window is read back before it is shown.
    void SetKeepFrames(bool keep) { m_keepFrames = keep; }
    // Whether the last frame can be read back: always, unless it went straight into the window unkept.
    bool CanReadPixels() const { return !m_direct || m_keepFrames; }

    void BindForDrawing() const;
    // Puts the frame in the window's framebuffer, ready to be shown (resolving or copying an off-screen
    // picture, or reading back a kept frame drawn straight there).
    void Finish();
    std::vector<std::uint8_t> ReadPixels() const;

    // Writes pixels (rows bottom to top, RGBA) as a PNG with every pixel opaque; false and one log line
    // when the file cannot be written.
    static bool SavePng(const std::string& path, const std::vector<std::uint8_t>& pixels, glm::ivec2 size);

  private:
    struct Buffers {
        GLuint framebuffer = 0;
        GLuint color = 0;
        GLuint depth = 0;
    };
    static bool make(Buffers& buffers, glm::ivec2 size, int samples, bool withDepth);
    static void release(Buffers& buffers);

    std::vector<std::uint8_t> blank() const;
    std::vector<std::uint8_t> readFramebuffer(GLuint framebuffer) const;

    bool m_windowHasDepth = false;
    bool m_direct = false;  // drawing straight into the window's framebuffer
    bool m_keepFrames = false;
    std::vector<std::uint8_t> m_kept;  // the last frame drawn straight into the window, when kept
    glm::ivec2 m_size{0};
    int m_samples = 0;
    int m_askedSamples = 0;
    Buffers m_multisampled;
    Buffers m_resolved;
};

}  // namespace Engine
