#include "engine/core/Screen.h"

namespace Engine {

void Screen::Set(int width, int height, float dpi) {
    s_width = width;
    s_height = height;
    s_dpi = dpi;
    s_safeArea = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace Engine
