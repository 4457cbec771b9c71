#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace Engine {

// The off-screen picture a frame is drawn into, the size of the window's drawable area: multisampled
// when asked and the driver allows (edges come out smooth), else plain. Each frame is copied to the window
// once (a multisampled one resolving on the way); screenshots read a plain picture, resolved from the
// multisampled one only when asked. Reading back gives rows bottom to top, RGBA.
class FrameTarget {
  public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Makes (or remakes, after a resize) the buffers; false when the driver refuses them.
    bool Resize(glm::ivec2 size, int samples);
    glm::ivec2 Size() const { return m_size; }
    // The samples per pixel of the drawing, 0 when it is not multisampled.
    int Samples() const { return m_multisampled.framebuffer ? m_samples : 0; }

    void BindForDrawing() const;
    // Resolves the drawing into the plain picture and copies it to the window's framebuffer.
    void Finish() const;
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

    glm::ivec2 m_size{0};
    int m_samples = 0;
    int m_askedSamples = 0;
    Buffers m_multisampled;
    Buffers m_resolved;
};

}  // namespace Engine
