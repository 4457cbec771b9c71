#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Event.h"

namespace Engine {

// The screen's size in pixels, its DPI and its safe area (x, y, width, height in pixels, origin bottom
// left: the part no notch or rounded corner covers), set by the backend. Headless it is a 720x1280
// portrait phone at 320 DPI with no notch. Setting the size without a safe area makes the whole screen
// safe. OnChanged is raised once after each change of any of them (a resize, a rotation), never when
// they are set to what they already were.
class Screen {
  public:
    static int width() { return s_width; }
    static int height() { return s_height; }
    static float dpi() { return s_dpi; }
    static glm::vec4 safeArea() { return s_safeArea; }

    static void Set(int width, int height, float dpi);
    static void Set(int width, int height, float dpi, glm::vec4 safeArea);
    static void SetSafeArea(glm::vec4 area);
    // Back to the headless phone; listeners stay.
    static void Reset();

    inline static Event<> OnChanged;

  private:
    inline static int s_width = 720;
    inline static int s_height = 1280;
    inline static float s_dpi = 320.0f;
    inline static glm::vec4 s_safeArea{0.0f, 0.0f, 720.0f, 1280.0f};
};

}  // namespace Engine
