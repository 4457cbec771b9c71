#include <benchmark/benchmark.h>

#include "engine/core/FrameLoop.h"
#include "engine/scene/Scene.h"

// The headless frame loop's cost per frame on an empty scene; the shipped scene's figure joins it once the
// scene is built from content.
static void BM_HeadlessFrameEmptyScene(benchmark::State& state) {
    Engine::Scene scene;
    scene.Start();
    Engine::FrameLoop loop(scene);
    for (auto _ : state) loop.RunFrame();
}
BENCHMARK(BM_HeadlessFrameEmptyScene);
