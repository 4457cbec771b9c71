#include <benchmark/benchmark.h>

#include <memory>

#include "RandomTapper.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace {

// Whole levels of the shipped game, headless, played by a simple player that taps one of the tappable
// buttons at random half a second after something became tappable. One iteration is one level, from
// wherever the previous one ended (the start popup, the welcome, every event, the card) to its own end.
// "game_s_per_wall_s" is the game seconds the headless loop runs per wall second; the time per iteration
// is the wall time of one level. With the argument 1 the player asks for the tappable buttons every
// frame, as the game's autoplayer does; with 0 it asks only every half second of game time, so the
// figure is the game's own frames with next to nothing added.
void BM_WholeLevelHeadless(benchmark::State& state) {
    const bool everyFrame = state.range(0) != 0;
    Engine::LogCapture quiet;
    Engine::ResetGlobalState();
    Engine::Random::Seed(7);
    Engine::Preferences::Open("");
    Engine::Resources::SetContentRoot(WEDDING_SOURCE_CONTENT_DIR);
    {
        Engine::Scene scene;
        Engine::SceneLoader::LoadMain(scene);
        Engine::EventSystem events(scene);
        Engine::FrameLoop loop(scene);
        loop.SetInputPhase([&events] { events.ProcessInput(); });
        scene.Start();

        int ended = 0;
        const int listener =
            Engine::Trace::AddListener([&ended](const std::string& kind, const Engine::Trace::Fields&) {
                if (kind == "level") ++ended;
            });
        Bench::RandomTapper player(events, 0.5);
        const double start = Engine::Time::time();
        long long levels = 0;
        for (auto _ : state) {
            const int target = ended + 1;
            // A level that never ends (a stuck popup) stops the iteration after an hour of game time.
            const double giveUp = Engine::Time::time() + 3600.0;
            double askAt = 0.0;
            while (ended < target && Engine::Time::time() < giveUp) {
                if (!everyFrame && Engine::Time::time() < askAt) {
                    loop.RunFrame();
                    continue;
                }
                askAt = Engine::Time::time() + 0.5;
                player.Play();
                loop.RunFrame();
            }
            ++levels;
        }
        state.counters["game_s_per_wall_s"] =
            benchmark::Counter(Engine::Time::time() - start, benchmark::Counter::kIsRate);
        state.counters["game_s_per_level"] = (Engine::Time::time() - start) / static_cast<double>(levels);
        Engine::Trace::RemoveListener(listener);
        scene.Stop();
    }
    Engine::Resources::Clear();
    Engine::ResetGlobalState();
}
BENCHMARK(BM_WholeLevelHeadless)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
