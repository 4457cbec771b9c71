#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// The frame's input state, written by the backend before the frame's input phase: touches, the pointer
// (the mouse, or the first touch), its buttons and keys. Screen points are in pixels, origin bottom left.
// "Down" and "Up" flags hold for the one frame in which they happened.
class Input {
  public:
    static const std::vector<Touch>& Touches() { return s_touches; }
    static int TouchCount() { return static_cast<int>(s_touches.size()); }
    static glm::vec2 MousePosition() { return s_mousePosition; }
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Keys by their upper-case character ('S', 'H') or an SDL key code.
    static bool GetKeyDown(int key);

    // Backend side.
    static void EndFrame();  // clears the one-frame flags
    static void SetMousePosition(glm::vec2 position) { s_mousePosition = position; }
    static void SetMouseButton(int button, bool down);
    // The pointer follows the first touch, and stays where it was when the touches end.
    static void SetTouches(std::vector<Touch> touches);
    static void PressKey(int key);
    static void Reset();

  private:
    static constexpr int ButtonCount = 3;
    inline static std::vector<Touch> s_touches;
    inline static glm::vec2 s_mousePosition{0.0f};
    inline static bool s_held[ButtonCount] = {};
    inline static bool s_down[ButtonCount] = {};
    inline static bool s_up[ButtonCount] = {};
    inline static std::vector<int> s_keysDown;
};

}  // namespace Engine
