/*
 * Feeds SDL events to the engine and checks the input state and button clicks that result. The
 * SdlInputTranslation tests hand events straight to an SdlInput and mark frames themselves with
 * BeginFrame and Input::EndFrame, reading the result from the static Input functions. The
 * WindowPointer tests push events onto SDL's real queue instead, so they travel through
 * window.PollEvents, then the loop's input phase and the EventSystem, to a button that counts
 * clicks. The last test checks how opening a window fails when there is no display.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/SdlInput.h"
#include "support/OffscreenWindowTest.h"

namespace {

// x and y are window points from the top left, as SDL reports them. `which` names the mouse;
// SDL_TOUCH_MOUSEID there marks an event SDL synthesised from a finger.
SDL_Event mouseButton(bool down, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// x and y are fractions of the window from the top left, not pixels. SDL_MOUSE_TOUCHID as the
// device marks a touch SDL synthesised from the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

using SdlInputTranslation = Testing::EngineTest;

TEST_F(SdlInputTranslation, TheMouseIsOnePointerInPixelsFromTheBottomLeft) {
    Engine::SdlInput input;
    input.SetSizes({400, 300}, {800, 600});  // a HiDPI screen: two pixels a point
    input.Handle(mouseButton(true, 100, 50));
    // Two pixels a point and y turned over: x = 100 * 2 = 200, y = (300 - 50) * 2 = 500.
    EXPECT_EQ(Engine::Input::MousePosition(), glm::vec2(200, 500));
    EXPECT_TRUE(Engine::Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Engine::Input::GetMouseButton(0));

    // What SDL makes up from a finger is no second pointer.
    input.Handle(mouseButton(false, 10, 10, SDL_TOUCH_MOUSEID));
    // Had the synthesised release been taken, the button would be up and the pointer at (20, 580).
    EXPECT_TRUE(Engine::Input::GetMouseButton(0));
    EXPECT_EQ(Engine::Input::MousePosition(), glm::vec2(200, 500));

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_s;
    input.Handle(key);
    key.key.keysym.sym = SDLK_ESCAPE;
    input.Handle(key);
    key.key.keysym.sym = SDLK_h;
    // Marks an auto-repeat of a held key, which must not count as a new press.
    key.key.repeat = 1;
    input.Handle(key);
    // SDL's code for the key is the lower-case letter, but the engine is asked for the capital;
    // Escape keeps SDL's own code.
    EXPECT_TRUE(Engine::Input::GetKeyDown('S'));
    EXPECT_TRUE(Engine::Input::GetKeyDown(SDLK_ESCAPE));
    EXPECT_FALSE(Engine::Input::GetKeyDown('H'));
}

TEST_F(SdlInputTranslation, TouchesFollowTheirFingersThroughTheirPhases) {
    Engine::SdlInput input;
    input.SetSizes({100, 200}, {100, 200});
    input.BeginFrame();
    input.Handle(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    input.Handle(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f, SDL_MOUSE_TOUCHID));  // the mouse as a touch: ignored
    ASSERT_EQ(Engine::Input::TouchCount(), 1);
    EXPECT_EQ(Engine::Input::Touches()[0].fingerId, 7);
    // 0.5 * 100 = 50 across, and (1 - 0.25) * 200 = 150 up from the bottom.
    EXPECT_EQ(Engine::Input::Touches()[0].position, glm::vec2(50, 150));
    EXPECT_EQ(Engine::Input::Touches()[0].phase, Engine::TouchPhase::Began);
    Engine::Input::EndFrame();

    input.BeginFrame();
    input.Handle(finger(SDL_FINGERMOTION, 7, 0.6f, 0.25f));
    EXPECT_EQ(Engine::Input::Touches()[0].phase, Engine::TouchPhase::Moved);
    // (0.6 - 0.5) * 100 = 10 pixels, compared with a tolerance because 0.6f is not exact.
    EXPECT_NEAR(Engine::Input::Touches()[0].deltaPosition.x, 10.0f, 1e-4f);
    input.Handle(finger(SDL_FINGERUP, 7, 0.6f, 0.25f));
    // The lift replaces Moved within the same frame. The touch stays listed as Ended until
    // EndFrame, so that frame's readers can still see it.
    EXPECT_EQ(Engine::Input::Touches()[0].phase, Engine::TouchPhase::Ended);
    Engine::Input::EndFrame();
    EXPECT_EQ(Engine::Input::TouchCount(), 0);
}

// A drag by touch follows the pointer, so the pointer goes where the first finger goes and stays where
// it was lifted.
TEST_F(SdlInputTranslation, ThePointerFollowsTheFirstFinger) {
    Engine::SdlInput input;
    input.SetSizes({100, 200}, {100, 200});
    auto expectPointer = [](glm::vec2 expected) {
        EXPECT_NEAR(Engine::Input::MousePosition().x, expected.x, 1e-3f);
        EXPECT_NEAR(Engine::Input::MousePosition().y, expected.y, 1e-3f);
    };
    input.BeginFrame();
    input.Handle(mouseButton(true, 10, 10));
    input.Handle(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    // The second finger must not take the pointer, which would put it at (90, 20).
    input.Handle(finger(SDL_FINGERDOWN, 9, 0.9f, 0.9f));
    expectPointer({50, 150});
    Engine::Input::EndFrame();

    input.BeginFrame();
    // The second finger moves first here, so the result cannot come from taking the first motion
    // event of the frame.
    input.Handle(finger(SDL_FINGERMOTION, 9, 0.8f, 0.9f));
    input.Handle(finger(SDL_FINGERMOTION, 7, 0.6f, 0.5f));
    expectPointer({60, 100});
    Engine::Input::EndFrame();

    input.BeginFrame();
    // The first finger leaves while the second is still down; the pointer must not jump to the one
    // that remains, at (80, 20).
    input.Handle(finger(SDL_FINGERUP, 7, 0.6f, 0.5f));
    input.Handle(finger(SDL_FINGERUP, 9, 0.8f, 0.9f));
    Engine::Input::EndFrame();
    EXPECT_EQ(Engine::Input::TouchCount(), 0);
    expectPointer({60, 100});
}

TEST_F(SdlInputTranslation, AFingerLiftedInTheFrameItLandedEndsTheNextFrame) {
    Engine::SdlInput input;
    input.SetSizes({100, 100}, {100, 100});
    input.BeginFrame();
    input.Handle(finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    input.Handle(finger(SDL_FINGERUP, 3, 0.5f, 0.5f));
    ASSERT_EQ(Engine::Input::TouchCount(), 1);
    // The lift has already been handled, but Began is still reported, so a reader that looks once
    // a frame sees the landing.
    EXPECT_EQ(Engine::Input::Touches()[0].phase, Engine::TouchPhase::Began);
    Engine::Input::EndFrame();
    input.BeginFrame();
    ASSERT_EQ(Engine::Input::TouchCount(), 1);
    // No event arrived in this frame: the lift held over from the previous one ends the touch now.
    EXPECT_EQ(Engine::Input::Touches()[0].phase, Engine::TouchPhase::Ended);
    Engine::Input::EndFrame();
    EXPECT_EQ(Engine::Input::TouchCount(), 0);
}

// Real events from SDL's queue reach a button through the UI event system, as headless taps do.
class WindowPointer : public Testing::OffscreenWindowTest {
  protected:
    WindowPointer() : events(*scene) {
        auto& canvasObject = scene->CreateRoot("Canvas");
        canvasObject.AddComponent<Engine::Canvas>();
        Engine::RectTransform::Require(canvasObject);
        auto& buttonObject = canvasObject.CreateChild("Play");
        buttonObject.AddComponent<Engine::Image>();
        button = &buttonObject.AddComponent<Engine::Button>();
        // Centred, 100 x 50. In the 200 x 100 window the tests open, it covers x 50 to 150 and y
        // 25 to 75.
        Place(buttonObject, {0.5f, 0.5f}, {0, 0}, {100, 50});
        button->onClick.Add(*this, &WindowPointer::clicked);
        loop->SetInputPhase([this] { events.ProcessInput(); });
    }

    void clicked() { ++clicks; }

    // One frame: the window reads SDL's queue, then the frame runs.
    bool frame() {
        // The result is kept until after RunFrame, so the frame still runs when polling reports
        // the end.
        const bool open = window.PollEvents();
        loop->RunFrame(window.FrameDelta());
        return open;
    }

    Engine::EventSystem events;
    Engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(WindowPointer, AClickOnTheButtonClicksItAndOneBesideItDoesNot) {
    ASSERT_TRUE(Open(200, 100));
    struct Case {
        int x, y;    // window points, from the top left
        bool split;  // press and release in separate frames
        // The running total after this case, since the counter is not reset between cases: (10,
        // 10) misses the button and leaves it at 2.
        int clicks;
    } cases[] = {{100, 50, false, 1}, {100, 50, true, 2}, {10, 10, false, 2}, {140, 60, true, 3}};
    for (const Case& c : cases) {
        SDL_Event down = mouseButton(true, c.x, c.y);
        SDL_Event up = mouseButton(false, c.x, c.y);
        SDL_PushEvent(&down);
        // Without the split, press and release arrive in one frame and must still make a click.
        if (c.split) {
            ASSERT_TRUE(frame());
        }
        SDL_PushEvent(&up);
        ASSERT_TRUE(frame());
        EXPECT_EQ(clicks, c.clicks) << "at " << c.x << ", " << c.y;
    }
    SDL_Event touchDown = finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    SDL_Event touchUp = finger(SDL_FINGERUP, 1, 0.5f, 0.5f);
    SDL_PushEvent(&touchDown);
    SDL_PushEvent(&touchUp);
    ASSERT_TRUE(frame());
    // A finger that lands and lifts in one frame is reported as Began, then as Ended a frame
    // later, so the tap needs this second frame to finish.
    ASSERT_TRUE(frame());
    EXPECT_EQ(clicks, 4) << "a quick tap";
}

TEST_F(WindowPointer, ClosingTheWindowEndsPolling) {
    ASSERT_TRUE(Open(200, 100));
    ASSERT_TRUE(frame());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(frame());
    const float delta = window.FrameDelta();
    EXPECT_GE(delta, 0.0f);
    EXPECT_LE(delta, 0.1f);
}

// Environment variables for one test, put back afterwards.
class ScopedEnvironment {
  public:
    void Unset(const char* name) {
        const char* value = std::getenv(name);
        // Copied into a string before unsetenv, which may invalidate getenv's pointer. nullopt
        // records that the variable was not set, so the destructor unsets it again.
        m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        ::unsetenv(name);
    }
    ~ScopedEnvironment() {
        for (auto& [name, value] : m_saved) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

TEST_F(SdlInputTranslation, WithoutADisplayOpeningFailsWithOneLineNamingTheHeadlessMode) {
    // Declared before the window and so destroyed after it: the variables stay unset for the
    // window's whole life.
    ScopedEnvironment environment;
    // The first two lead SDL to an X11 or Wayland display; the third could select a driver that
    // needs none, and Open would then succeed.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) environment.Unset(name);
    Engine::WindowBackend window;
    EXPECT_FALSE(window.Open({}));
    EXPECT_FALSE(window.IsOpen());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("No display available"), std::string::npos);
    EXPECT_NE(log.Lines()[0].find("--headless"), std::string::npos);

    // A window that failed to open must still answer these calls with false, so a loop that runs
    // while PollEvents is true ends at once.
    EXPECT_FALSE(window.Screenshot("/tmp/never.png"));
    EXPECT_FALSE(window.PollEvents());
}

}  // namespace
