/*
 * Opens an SDL window with an OpenGL 3.3 core context and runs frames in it. Open assembles a
 * State step by step and stores it only when everything has succeeded, so a non-null m_state means
 * a complete window and the other methods need only that check. PollEvents feeds input and size
 * changes into the State, FrameDelta measures the time between frames, and Render draws the
 * meshes, then the interface, and swaps. The video subsystem is kept apart from the State and
 * outlives single windows.
 */
#include "engine/window/WindowBackend.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/window/FrameTarget.h"
#include "engine/window/GlTextureCache.h"
#include "engine/window/MeshPass.h"
#include "engine/window/SdlInput.h"
#include "engine/window/TextRasterizer.h"
#include "engine/window/UiPass.h"

namespace Engine {

namespace {
// Whether OpenGL is drawn by the processor rather than a graphics card.
bool softwareRenderer() {
    // Needs a current context. Without one the name is null, which counts as a graphics card.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!renderer) return false;
    const std::string name(renderer);
    // Searches within the name, since drivers add details such as versions around it.
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader", "swrast"})
        if (name.find(software) != std::string::npos) return true;
    return false;
}
}  // namespace

// Everything that belongs to one open window. It may be destroyed half built, which is how Open
// cleans up after a failure.
struct WindowBackend::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::string driver;
    int samples = 0;
    // In pixels, not window points, and at least 1 by 1 once refreshSize has run.
    glm::ivec2 drawable{0};
    float dpi = 96.0f;
    glm::ivec4 insets{0};  // left, top, right, bottom
    // Performance counter at the last FrameDelta, or at the end of Open before the first.
    Uint64 lastTick = 0;
    SdlInput input;
    // GL objects: made once the context exists, released before it goes.
    std::unique_ptr<FrameTarget> target;
    std::unique_ptr<GlTextureCache> textures;
    std::unique_ptr<TextRasterizer> text;
    std::unique_ptr<MeshPass> meshes;
    std::unique_ptr<UiPass> ui;

    // Members are destroyed only after this body has run, when the context would be gone already.
    // The GL objects are therefore released by hand first, then the context, then the window it
    // was made for.
    ~State() {
        ui.reset();
        meshes.reset();
        text.reset();
        textures.reset();
        target.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
    }

    // Runs on opening and after each size change. On a HiDPI screen a window of 400 points may
    // have 800 pixels, and input needs both numbers to convert positions. The drawable size must
    // be stored first because safeArea reads it.
    void refreshSize() {
        int w = 0, h = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GL_GetDrawableSize(window, &pw, &ph);
        // A size of 0 is raised to 1, so nothing later has to deal with an empty frame.
        drawable = {std::max(pw, 1), std::max(ph, 1)};
        input.SetSizes({w, h}, drawable);
        Screen::Set(drawable.x, drawable.y, dpi, safeArea());
    }

    // Paints the faked notch and corners black over the frame, so a layout is seen as the phone shows it.
    void blackOutInsets() const {
        if (insets == glm::ivec4(0)) return;
        const int left = std::max(insets.x, 0), top = std::max(insets.y, 0);
        const int right = std::max(insets.z, 0), bottom = std::max(insets.w, 0);
        glEnable(GL_SCISSOR_TEST);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        // Each strip is x, y, width and height with the origin at the bottom left, so the top one
        // begins below the upper edge: at a height of 800 and an inset of 40 it starts at 760.
        // Strips may overlap in the corners, as all are black.
        const int strips[4][4] = {{0, 0, left, drawable.y},
                                  {drawable.x - right, 0, right, drawable.y},
                                  {0, drawable.y - top, drawable.x, top},
                                  {0, 0, drawable.x, bottom}};
        for (const auto& strip : strips) {
            if (strip[2] <= 0 || strip[3] <= 0) continue;
            glScissor(strip[0], strip[1], strip[2], strip[3]);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        // The scissor would otherwise go on limiting later clears and copies.
        glDisable(GL_SCISSOR_TEST);
    }

    // The drawable area less the insets, never less than nothing.
    glm::vec4 safeArea() const {
        // Gives x, y, width and height from the bottom left. A 1000 by 2000 area with 100 off the
        // top and 50 off the bottom gives (0, 50, 1000, 1850). Negative insets count as 0.
        const int left = std::clamp(insets.x, 0, drawable.x);
        const int bottom = std::clamp(insets.w, 0, drawable.y);
        const int width = std::max(drawable.x - left - std::max(insets.z, 0), 0);
        const int height = std::max(drawable.y - bottom - std::max(insets.y, 0), 0);
        return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(width),
                static_cast<float>(height)};
    }
};

namespace {

// SDL's video subsystem and its OpenGL library stay up from the first window to the end of the process
// (or until a window asks for another driver): the GL driver is loaded once, not again for every window,
// and what it allocates stays its own rather than being cut loose by unloading it.
class VideoSystem {
  public:
    // Does nothing when the wanted driver is already up. Changing drivers shuts the subsystem
    // down, so no window may be open by then; Open closes its own first. On failure the reason is
    // left in SDL_GetError for the caller.
    static bool Acquire(const std::string& driver) {
        std::string& current = active();
        if (current == driver) return true;
        if (!current.empty()) {
            SDL_GL_UnloadLibrary();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            current.clear();
        }
        // SDL reads this hint while the subsystem starts, so it has to be set before.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        if (SDL_GL_LoadLibrary(nullptr) != 0) {
            // Shutting down may overwrite SDL's error, so the message is saved and put back.
            const std::string error = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            SDL_SetError("%s", error.c_str());
            return false;
        }
        // Recorded only after both steps succeeded; after a failure it stays empty and the next
        // call starts afresh.
        current = driver;
        return true;
    }

  private:
    // Empty while no driver is up. It is static because the subsystem is shared by the whole
    // process.
    static std::string& active() {
        static std::string driver;
        return driver;
    }
};

// An explicit request wins, then SDL's own variable, then whichever display is announced. With
// both displays set, X11 is taken. An empty result means there is no display, which Open reports.
std::string chooseDriver(const std::string& asked) {
    if (!asked.empty()) return asked;
    if (const char* env = std::getenv("SDL_VIDEODRIVER"); env && *env) return env;
    if (const char* display = std::getenv("DISPLAY"); display && *display) return "x11";
    if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland && *wayland) return "wayland";
    return {};
}

// Scales a size down, keeping its proportions, until it fits the display's usable area.
glm::ivec2 fitToDisplay(glm::ivec2 size) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return size;
    // Leave room for the window's frame and title bar.
    const float room = std::min(0.95f * static_cast<float>(usable.w) / static_cast<float>(size.x),
                                0.92f * static_cast<float>(usable.h) / static_cast<float>(size.y));
    // Sizes only ever shrink. For 1080 by 2400 on a usable 1920 by 1040, the height decides: 0.92
    // * 1040 / 2400 is about 0.399, which gives 430 by 956.
    if (room >= 1.0f) return size;
    return {std::max(1, static_cast<int>(static_cast<float>(size.x) * room)),
            std::max(1, static_cast<int>(static_cast<float>(size.y) * room))};
}

}  // namespace

WindowBackend::WindowBackend() = default;
// Defined here, after State, because destroying m_state needs the complete type.
WindowBackend::~WindowBackend() = default;

bool WindowBackend::IsOpen() const {
    return m_state != nullptr;
}
std::string WindowBackend::VideoDriver() const {
    return m_state ? m_state->driver : std::string();
}
glm::ivec2 WindowBackend::DrawableSize() const {
    return m_state ? m_state->drawable : glm::ivec2(0);
}

// Harmless when nothing is open. The video subsystem stays up for the next window.
void WindowBackend::Close() {
    m_state.reset();
}

// Closes the present window first, so a failed call leaves none open. Each early return destroys
// the partly built State and whatever it already holds.
bool WindowBackend::Open(const WindowOptions& options) {
    Close();
    const std::string driver = chooseDriver(options.videoDriver);
    if (driver.empty()) {
        Log::Error("No display available (neither DISPLAY nor WAYLAND_DISPLAY is set): run with --headless");
        return false;
    }
    // One finger is one touch, never also a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!VideoSystem::Acquire(driver)) {
        Log::Error("No display available (" + driver + ": " + SDL_GetError() + "): run with --headless");
        return false;
    }
    auto state = std::make_unique<State>();
    state->driver = driver;

    // SDL applies these attributes to windows and contexts created afterwards, so they must
    // precede both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // A frame without multisampling is drawn straight into the window, depth and all (FrameTarget).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    glm::ivec2 size(std::max(options.width, 1), std::max(options.height, 1));
    // The offscreen driver has no desktop to fit into, so it keeps the size asked for.
    if (driver != "offscreen") size = fitToDisplay(size);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    state->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     size.x, size.y, flags);
    if (!state->window) {
        Log::Error("No display available (cannot open a window: " + std::string(SDL_GetError()) +
                   "): run with --headless");
        return false;
    }
    state->context = SDL_GL_CreateContext(state->window);
    // Creating the context also makes it current, which the version query needs. 33 stands for
    // version 3.3.
    if (!state->context || epoxy_gl_version() < 33) {
        Log::Error("No OpenGL 3.3 core context: " +
                   std::string(state->context ? "the driver is older" : SDL_GetError()));
        return false;
    }
    // The swap interval applies to the current context and so cannot be set earlier.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // If the query fails or gives 0, the State keeps its default of 96.
    float dpi = 0.0f;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(state->window), &dpi, nullptr, nullptr) == 0 &&
        dpi > 0.0f)
        state->dpi = dpi;
    state->insets = options.safeAreaInsets;
    // Comes after the resolution and insets are stored, since it passes both on to Screen.
    state->refreshSize();

    // A negative count leaves the choice to this line: 4 samples on a graphics card, none where
    // the processor would have to do the work.
    state->samples = options.samples >= 0 ? options.samples : (softwareRenderer() ? 0 : 4);
    // The 24 bits above were only a request, so this asks what the window really got.
    int depthBits = 0;
    SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depthBits);
    state->target = std::make_unique<FrameTarget>(depthBits >= 16);
    state->target->SetKeepFrames(options.keepFrames);
    state->textures = std::make_unique<GlTextureCache>();
    state->text = std::make_unique<TextRasterizer>(options.fontFile);
    state->meshes = std::make_unique<MeshPass>();
    state->ui = std::make_unique<UiPass>();
    if (!state->target->Resize(state->drawable, state->samples) || !state->meshes->Init() ||
        !state->ui->Init()) {
        Log::Error("Cannot set up drawing in the window");
        return false;
    }
    // Taken last, so that the time spent on setup does not count towards the first frame.
    state->lastTick = SDL_GetPerformanceCounter();
    m_state = std::move(state);
    return true;
}

// Returns false once closing is asked for, or when no window is open, but still handles the rest
// of the queue. Closing the window is left to the caller.
bool WindowBackend::PollEvents() {
    if (!m_state) return false;
    bool open = true;
    m_state->input.BeginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
            // Applied before the input sees the events that follow, so their positions use the new
            // scale.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) m_state->refreshSize();
        }
        m_state->input.Handle(event);
    }
    return open;
}

// Each call restarts the measurement, so it belongs once in a frame. The result is capped at 0.1:
// after a pause of 3 seconds the game moves on by a tenth. Without a window it assumes 60 frames a
// second.
float WindowBackend::FrameDelta() {
    if (!m_state) return 1.0f / 60.0f;
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds =
        static_cast<double>(now - m_state->lastTick) / static_cast<double>(SDL_GetPerformanceFrequency());
    m_state->lastTick = now;
    return static_cast<float>(std::clamp(seconds, 0.0, 0.1));
}

void WindowBackend::Render(const Scene& scene, PassTimes* times) {
    if (!m_state) return;
    State& s = *m_state;
    using Clock = std::chrono::steady_clock;
    Clock::time_point mark = Clock::now();
    // GL works behind the caller's back, so glFinish waits until the pass is really done before
    // the clock is read. That wait costs speed and happens only when times are wanted. Each lap
    // starts where the last one ended.
    auto lap = [&](double PassTimes::*pass) {
        if (!times) return;
        glFinish();
        const Clock::time_point now = Clock::now();
        times->*pass = std::chrono::duration<double>(now - mark).count();
        mark = now;
    };
    // Checked every frame to pick up size changes from PollEvents. If it fails, the frame is
    // skipped without a swap.
    if (!s.target->Resize(s.drawable, s.samples)) return;
    s.target->BindForDrawing();
    s.meshes->Draw(scene, s.drawable, *s.textures);
    lap(&PassTimes::meshes);
    s.ui->Draw(scene, s.drawable, *s.textures, *s.text);
    // Painted after the interface, which would otherwise cover the strips, and before Finish, so
    // they belong to the completed frame.
    s.blackOutInsets();
    lap(&PassTimes::ui);
    s.target->Finish();
    SDL_GL_SwapWindow(s.window);
    // Includes the swap, so with vsync this time may contain waiting for the display.
    lap(&PassTimes::finish);
}

// The count the target reports, which need not be the one asked for; 0 without a window.
int WindowBackend::Samples() const {
    return m_state && m_state->target ? m_state->target->Samples() : 0;
}

// Works only if the frame was kept in a target that can be read back. Otherwise it logs the
// reason, returns false and writes no file.
bool WindowBackend::Screenshot(const std::string& path) const {
    if (!m_state) {
        Log::Error("Cannot write the screenshot " + path + ": no window is open");
        return false;
    }
    if (!m_state->target->CanReadPixels()) {
        Log::Error("Cannot write the screenshot " + path +
                   ": the frame went straight to the window (open it with keepFrames)");
        return false;
    }
    return FrameTarget::SavePng(path, m_state->target->ReadPixels(), m_state->target->Size());
}

}  // namespace Engine
