#pragma once

#include <glm/vec4.hpp>
#include <string>

namespace Engine {

// How the window backend opens its window.
struct WindowOptions {
    // The window's size in pixels; a window larger than the display is scaled down to fit, keeping its
    // proportions (not with the offscreen driver, which has no display).
    int width = 720;
    int height = 1280;
    std::string title = "Game";
    // SDL's video driver: "x11", "wayland", or "offscreen" (EGL, no display needed, for tests and
    // screenshots). Empty: SDL_VIDEODRIVER when set, else x11 when DISPLAY is set, else wayland when
    // WAYLAND_DISPLAY is, else there is no display.
    std::string videoDriver;
    // Pixels along each edge (left, top, right, bottom) kept out of the screen's safe area, as a phone's
    // notch and rounded corners would be, to try phone layouts on a desktop; a desktop window has none.
    // They stay the same pixels when the window is resized.
    glm::ivec4 safeAreaInsets{0};
    bool resizable = true;
    bool vsync = true;
    // Multisampling of the 3D picture: the samples per pixel, 0 for none. Negative lets the window choose:
    // 4 on a graphics card, none on a software renderer (llvmpipe and the like), where it costs more of
    // the frame than everything else drawn and smooths only the edges of the meshes.
    int samples = -1;
    // Frames can be read back with Screenshot after they are shown. A frame drawn without multisampling
    // goes straight into the window, whose picture is undefined once shown: kept, each frame is read back
    // before it is shown (a few milliseconds on a software renderer), so keep it for runs that take
    // pictures only. Not kept, Screenshot of such a frame refuses in one log line.
    bool keepFrames = false;
    // The font texts are drawn with.
    std::string fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

}  // namespace Engine
