#pragma once

#include <glm/vec2.hpp>
#include <vector>

union SDL_Event;

namespace Engine {

// Turns SDL's events into the frame's Engine::Input: the mouse is the single pointer (left button 0,
// right 1, middle 2), real touches are touches, and key presses are keys (letters by their upper-case
// character, everything else by SDL key code). Positions become pixels with the origin at the bottom
// left. Touches SDL synthesises from the mouse, and mouse events it synthesises from touches, are
// ignored, so one finger is never two pointers. A finger lifted in the same frame it went down keeps the
// touch Began for that frame and ends it the next, so even the quickest tap is a press and a release.
class SdlInput {
  public:
    // SDL reports mouse positions in window points, which HiDPI screens map to several pixels.
    void SetSizes(glm::ivec2 windowPoints, glm::ivec2 pixels);

    // Call once a frame before handling its events: ends the touches lifted during the previous frame.
    void BeginFrame();
    void Handle(const SDL_Event& event);

  private:
    glm::vec2 toPixels(float x, float y) const;

    glm::vec2 m_scale{1.0f};
    glm::vec2 m_pixels{1.0f};
    std::vector<int> m_pendingEnds;
};

}  // namespace Engine
