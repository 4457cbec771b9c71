/*
 * Opens a window through SDL's offscreen video driver, so no display is needed, and checks the
 * size and safe area that Engine::Screen then reports. The tests call Open first and read the
 * static Screen values afterwards. One of them also resizes the window through SDL and polls the
 * events before it reads the values again.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Screen.h"
#include "engine/window/WindowBackend.h"
#include "support/EngineTest.h"

namespace {

// The screen as the window backend keeps it: the drawable size, and the safe area less the insets that
// fake a phone's notch (90 pixels at the top) and rounded corners (40 at the bottom), after a resize too.
class WindowScreen : public Testing::EngineTest {
  protected:
    // This body runs before the base fixture is destroyed, so the window closes while the log and
    // the rest of the fixture still exist.
    ~WindowScreen() override { window.Close(); }

    bool Open(int width, int height, glm::ivec4 insets) {
        Engine::WindowOptions options;
        options.videoDriver = "offscreen";
        options.width = width;
        options.height = height;
        options.vsync = false;
        options.safeAreaInsets = insets;
        return window.Open(options);
    }

    Engine::WindowBackend window;
};

TEST_F(WindowScreen, TheSafeAreaLeavesOutTheInsetsAndFollowsAResize) {
    ASSERT_TRUE(Open(720, 1280, {0, 90, 0, 40})) << (log.Lines().empty() ? "" : log.Lines().back());
    EXPECT_EQ(Engine::Screen::width(), 720);
    EXPECT_EQ(Engine::Screen::height(), 1280);
    // Insets run left, top, right, bottom, while the area is x, y, width, height measured from the
    // bottom. So y is the bottom inset, 40, and the height is 1280 - 90 - 40 = 1150.
    EXPECT_EQ(Engine::Screen::safeArea(), glm::vec4(0, 40, 720, 1150));

    int changes = 0;
    const auto token = Engine::Screen::OnChanged.Add([&] { ++changes; });
    SDL_Window* sdlWindow = SDL_GL_GetCurrentWindow();
    ASSERT_NE(sdlWindow, nullptr);
    SDL_SetWindowSize(sdlWindow, 1280, 720);
    EXPECT_TRUE(window.PollEvents());
    EXPECT_EQ(Engine::Screen::width(), 1280);
    EXPECT_EQ(Engine::Screen::height(), 720);
    // The insets stay the same in pixels after the resize: 720 - 90 - 40 = 590.
    EXPECT_EQ(Engine::Screen::safeArea(), glm::vec4(0, 40, 1280, 590));
    EXPECT_EQ(changes, 1) << "one notice for the size and the safe area together";
    // The listener holds a reference to the local counter, so it has to go before the test returns
    // and the fixture closes the window.
    Engine::Screen::OnChanged.Remove(token);
}

TEST_F(WindowScreen, InsetsLargerThanTheWindowLeaveNoSafeAreaRatherThanANegativeOne) {
    // The insets add up to 120 by 140 in a 100 by 100 window, so plain subtraction would give -20
    // by -40.
    ASSERT_TRUE(Open(100, 100, {60, 70, 60, 70}));
    const glm::vec4 area = Engine::Screen::safeArea();
    EXPECT_GE(area.z, 0.0f);
    EXPECT_GE(area.w, 0.0f);
    EXPECT_EQ(area.z * area.w, 0.0f);
}

TEST_F(WindowScreen, ADesktopWindowIsSafeAllOver) {
    ASSERT_TRUE(Open(320, 480, {0, 0, 0, 0}));
    EXPECT_EQ(Engine::Screen::safeArea(), glm::vec4(0, 0, 320, 480));
}

}  // namespace
