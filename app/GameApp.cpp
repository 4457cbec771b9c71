#include "app/GameApp.h"

#include <cstdio>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Scene.h"

namespace App {

namespace {
// Every log line goes to standard error and to the trace.
int addLogSink() {
    return Engine::Log::AddSink([](const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
        Engine::Trace::Record("log", {{"message", line}});
    });
}
}  // namespace

int Run(const Options& options) {
    if (!options.headless) {
        std::fprintf(stderr, "No window backend in this build yet: run with --headless\n");
        return 1;
    }
    if (options.seed) Engine::Random::Seed(*options.seed);
    if (!options.traceFile.empty() && !Engine::Trace::Open(options.traceFile)) {
        std::fprintf(stderr, "Cannot write the trace file %s\n", options.traceFile.c_str());
        return 1;
    }
    const int sink = addLogSink();
    Engine::Preferences::Open(options.prefsFile);
    Engine::AudioClip::SetContentFolder(options.contentDir);

    Engine::Scene scene;
    scene.Start();
    Engine::FrameLoop loop(scene);

    const long long maxFrames = options.frames.value_or(std::numeric_limits<long long>::max());
    const double maxSeconds =
        options.seconds.value_or(options.frames ? std::numeric_limits<double>::max() : 60.0);
    for (long long frame = 0; frame < maxFrames && Engine::Time::time() + 1e-9 < maxSeconds; ++frame)
        loop.RunFrame();

    Engine::Preferences::Close();
    Engine::Log::RemoveSink(sink);
    Engine::Trace::Close();
    return 0;
}

}  // namespace App
