#include "app/GameApp.h"

#include "app/Autoplayer.h"
#include "app/LevelWatcher.h"
#include "app/TapScript.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/platform/WindowModule.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "framework/infrastructure/EntryPoint.h"

namespace App {

namespace {

// Game seconds a --levels run allows per level, and how long it waits for an ended level to settle.
constexpr double kCapSecondsPerLevel = 900.0;
constexpr double kSettleSeconds = 30.0;

// Every log line goes to standard error and to the trace.
int addLogSink() {
    return Engine::Log::AddSink([](const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
        Engine::Trace::Record("log", {{"message", line}});
    });
}

// The faked notch and corners of the environment, or none; a value that does not read is logged and
// ignored.
glm::ivec4 safeAreaInsets() {
    const char* text = std::getenv(SafeAreaInsetsVariable);
    if (!text || !*text) return glm::ivec4(0);
    std::array<int, 4> insets{};
    if (!ParseSafeAreaInsets(text, insets)) {
        Engine::Log::Error(std::string(SafeAreaInsetsVariable) +
                           " should read left,top,right,bottom in pixels: '" + text + "' is ignored");
        return glm::ivec4(0);
    }
    return {insets[0], insets[1], insets[2], insets[3]};
}

Engine::WindowOptions windowOptions(const Options& options) {
    Engine::WindowOptions window;
    window.title = "Wedding";
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    window.samples = options.samples;
    window.safeAreaInsets = safeAreaInsets();
    window.keepFrames = !options.screenshots.empty();
    return window;
}

// Builds the scene from the content and starts it; the entry component's wake-up starts the game. False
// when the content cannot run the game (each cause has logged its own line).
bool startScene(Engine::Scene& scene) {
    if (!Engine::SceneLoader::LoadMain(scene)) return false;
    scene.Start();
    auto* entry = scene.FindObjectOfType<Quillon::Infrastructure::EntryPoint>();
    if (!entry) {
        Engine::Log::Error("The scene has no EntryPoint: nothing starts the game");
        return false;
    }
    return !entry->StartupFailed();
}

// Runs frames until the first stop condition: the game quitting, --frames, --seconds, --levels (headless
// without any of them: 60 s of game time), or the window closing. False when --levels stopped at its cap
// of game time before that many levels had ended: the run did not do what it was asked. In a window a frame
// lasts as long as it really took, except on the offscreen driver, where nobody watches and frames run on the
// headless clock.
bool runFrames(const Options& options, Engine::Scene& scene, Engine::WindowPlugin* window) {
    Engine::EventSystem events(scene);
    Engine::FrameLoop loop(scene);
    loop.SetInputPhase([&events] { events.ProcessInput(); });
    const bool realTime = window && window->VideoDriver() != "offscreen";
    // Pictures are taken in time order; two due at the same frame show the same frame.
    std::vector<Screenshot> shots = window ? options.screenshots : std::vector<Screenshot>{};
    std::stable_sort(shots.begin(), shots.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
    std::size_t nextShot = 0;
    const auto shotDue = [&shots, &nextShot] {
        return nextShot < shots.size() && Engine::Time::time() + 1e-9 >= shots[nextShot].at;
    };
    // Drawing changes nothing in the scene (the passes read it, their caches fill on demand), so a run on the
    // offscreen driver that takes pictures draws only the frames it captures: nobody sees the others.
    const bool drawOnlyShots = !realTime && !shots.empty();
    if (window)
        loop.SetRenderPhase([window, &scene, drawOnlyShots, shotDue] {
            if (!drawOnlyShots || shotDue()) window->Render(scene);
        });

    TapScript script(options.taps);
    std::optional<Autoplayer> autoplayer;
    if (options.autoplay) autoplayer.emplace(options.seed.value_or(0), options.autoplayPolicy, scene);
    LevelWatcher levels(scene, window ? nullptr : stdout);

    // With --levels alone the run lasts until that many levels have ended and settled (their card or
    // popup answered), capped at a generous game time per level in case nobody answers.
    const bool bounded = options.frames || options.seconds || options.levels;
    const long long maxFrames = options.frames.value_or(std::numeric_limits<long long>::max());
    double maxSeconds =
        options.seconds.value_or(bounded || window ? std::numeric_limits<double>::max() : 60.0);
    const bool levelCap = options.levels && !options.frames && !options.seconds;
    if (levelCap) maxSeconds = kCapSecondsPerLevel * std::max(1, *options.levels);
    double lastEndAt = -1.0;
    for (long long frame = 0; frame < maxFrames && Engine::Time::time() + 1e-9 < maxSeconds; ++frame) {
        if (options.levels) {
            if (levels.Settled() >= *options.levels) break;
            // A level that ended but never settles (nobody answers its popup) still ends the run.
            if (levels.Ended() >= *options.levels) {
                if (lastEndAt < 0.0) lastEndAt = Engine::Time::time();
                if (Engine::Time::time() - lastEndAt >= kSettleSeconds) break;
            }
        }
        if (Engine::Application::IsQuitting()) break;
        if (window && !window->PollEvents()) break;
        // Taps land between frames, before the frame's own input, as a finger would.
        script.Update(Engine::Time::time(), events);
        if (autoplayer) autoplayer->Update(Engine::Time::time(), events);
        loop.RunFrame(realTime ? window->FrameDelta() : Engine::FrameLoop::HeadlessFrame);
        levels.Update();
        for (; shotDue(); ++nextShot) window->Screenshot(shots[nextShot].file);
    }
    levels.Flush();
    bool done = true;
    if (levelCap && levels.Ended() < *options.levels && Engine::Time::time() + 1e-9 >= maxSeconds) {
        std::fprintf(stderr, "The run stopped at its cap of %.0f s of game time with %d of %d levels ended\n",
                     maxSeconds, levels.Ended(), *options.levels);
        done = false;
    }
    for (; nextShot < shots.size(); ++nextShot)
        Engine::Log::Error("The run ended before the screenshot's time (" +
                           std::to_string(shots[nextShot].at) + " s)");
    return done;
}

}  // namespace

int Run(const Options& options) {
    if (options.seed) Engine::Random::Seed(*options.seed);
    std::string traceProblem;
    if (!options.traceFile.empty() && !Engine::Trace::Open(options.traceFile, &traceProblem)) {
        std::fprintf(stderr, "Cannot write the trace file %s (%s)\n", options.traceFile.c_str(),
                     traceProblem.c_str());
        return 1;
    }
    const int sink = addLogSink();
    Engine::Preferences::Open(options.prefsFile);
    // The level service reads the saved number when it is built, so it must be in the store by then.
    if (options.startLevel) Engine::Preferences::SetInt("CurrentLevel", *options.startLevel);
    Engine::Resources::SetContentRoot(options.contentDir);
    // The navigation mesh is built once per change of the content, then kept in the user's cache.
    Engine::NavMeshCache::SetDirectory(Engine::NavMeshCache::UserDirectory("wedding"));

    int status = 0;
    // The window opens before the scene is built, so the screen the scene wakes to is the window's. Its
    // module (the window, sound and graphics libraries) is loaded only then, and outlives the window.
    std::unique_ptr<Engine::WindowModule> windowModule;
    std::unique_ptr<Engine::WindowPlugin> window;
    if (!options.headless) {
        windowModule = Engine::WindowModule::LoadBesideExecutable();
        if (windowModule) window = windowModule->MakeWindow();
        if (!window || !window->Open(windowOptions(options))) {
            status = 1;  // it has said why, naming --headless
        } else {
            Engine::AudioBackend::Install(window->OpenAudio());
        }
    }
    if (status == 0) {
        Engine::Scene scene;
        if (startScene(scene)) {
            if (!runFrames(options, scene, window.get())) status = 1;
            if (Engine::Application::IsQuitting()) status = Engine::Application::ExitCode();
        } else {
            status = 1;
        }
    }  // the scene stops here: the entry component's shutdown runs with the log still attached
    Engine::AudioBackend::Install(nullptr);
    window.reset();

    Engine::Resources::Clear();
    Engine::Preferences::Close();
    Engine::Log::RemoveSink(sink);
    // A trace that lost lines (it said so when it did) fails a run that otherwise succeeded.
    if (Engine::Trace::Failed() && status == 0) status = 1;
    Engine::Trace::Close();
    return status;
}

}  // namespace App
