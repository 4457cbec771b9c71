#include <benchmark/benchmark.h>

#include "engine/core/GlobalState.h"

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Scene.h"

namespace {

// The shipped scene, started as the executable starts it, with the preference store in memory.
struct ShippedScene {
    Engine::LogCapture quiet;
    Engine::Scene scene;
    std::unique_ptr<Engine::FrameLoop> loop;
    ShippedScene() {
        Engine::ResetGlobalState();
        Engine::Preferences::Open("");
        Engine::Resources::SetContentRoot(WEDDING_SOURCE_CONTENT_DIR);
        Engine::SceneLoader::LoadMain(scene);
        scene.Start();
        loop = std::make_unique<Engine::FrameLoop>(scene);
    }
    ~ShippedScene() {
        loop.reset();
        scene.Stop();
        Engine::Resources::Clear();
        Engine::ResetGlobalState();
    }
};

// One headless frame of the shipped scene. The counter "game_s_per_wall_s" is how many seconds of game
// time the headless loop runs per second of wall time.
void BM_HeadlessFrameShippedScene(benchmark::State& state) {
    ShippedScene shipped;
    const double start = Engine::Time::time();
    for (auto _ : state) shipped.loop->RunFrame();
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(Engine::Time::time() - start, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessFrameShippedScene);

}  // namespace
