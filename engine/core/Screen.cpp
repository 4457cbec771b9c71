/*
 * Every setter ends in the four-argument Set, which stores all the values before raising
 * OnChanged, so a listener reads a consistent new state.
 */
#include "engine/core/Screen.h"

namespace Engine {

void Screen::Set(int width, int height, float dpi) {
    Set(width, height, dpi, {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)});
}

void Screen::Set(int width, int height, float dpi, glm::vec4 safeArea) {
    // Must be worked out before the assignments below overwrite the old values.
    const bool changed = width != s_width || height != s_height || dpi != s_dpi || safeArea != s_safeArea;
    s_width = width;
    s_height = height;
    s_dpi = dpi;
    s_safeArea = safeArea;
    if (changed) OnChanged.Invoke();
}

void Screen::SetSafeArea(glm::vec4 area) {
    Set(s_width, s_height, s_dpi, area);
}

void Screen::Reset() {
    Set(720, 1280, 320.0f);
}

}  // namespace Engine
