#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GlobalState.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/RectPlacement.h"

namespace {

// A rectangle from its lower left corner `min`, in its parent's lower left corner.
Engine::RectTransform& place(Engine::GameObject& object, glm::vec2 min, glm::vec2 size) {
    return Testing::PlaceRect(object, {0, 0}, min, size, {0, 0});
}

// The autoplayer's question every frame: which buttons could a finger tap now? A screen of N buttons,
// each with a label, laid out as a grid with a panel behind them. Its time per call should grow with N, not
// with N squared (compare the times per button across the range).
void BM_TappableButtons(benchmark::State& state) {
    Engine::ResetGlobalState();
    Engine::Screen::Set(720, 1280, 320.0f);
    const int count = static_cast<int>(state.range(0));
    Engine::Scene scene;
    Engine::GameObject& root = scene.CreateRoot("Canvas");
    root.AddComponent<Engine::RectTransform>();
    root.AddComponent<Engine::Canvas>();
    Engine::GameObject& panel = root.CreateChild("Panel");
    place(panel, {0, 0}, {720, 1280});
    panel.AddComponent<Engine::Image>();
    const int columns = 32;
    const glm::vec2 cell(720.0f / static_cast<float>(columns),
                         1280.0f / static_cast<float>((count + columns - 1) / columns));
    for (int i = 0; i < count; ++i) {
        Engine::GameObject& button = panel.CreateChild("Button" + std::to_string(i));
        place(button, {cell.x * static_cast<float>(i % columns), cell.y * static_cast<float>(i / columns)},
              cell * 0.9f);
        button.AddComponent<Engine::Image>();
        button.AddComponent<Engine::Button>();
        Engine::GameObject& label = button.CreateChild("Label");
        place(label, {1, 1}, cell * 0.5f);
        label.AddComponent<Engine::Image>();
    }
    scene.Start();
    Engine::EventSystem events(scene);
    std::size_t found = 0;
    for (auto _ : state) {
        auto buttons = events.TappableButtons();
        found = buttons.size();
        benchmark::DoNotOptimize(buttons.data());
    }
    state.counters["tappable"] = static_cast<double>(found);
    state.counters["per_button"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    scene.Stop();
    Engine::ResetGlobalState();
}
BENCHMARK(BM_TappableButtons)->RangeMultiplier(4)->Range(16, 4096)->Unit(benchmark::kMicrosecond);

// Switching off and on the root of a chain of objects as deep as content may build it: each switch reaches
// every component below once.
void BM_ToggleDeepChain(benchmark::State& state) {
    Engine::ResetGlobalState();
    const int depth = static_cast<int>(state.range(0));
    Engine::Scene scene;
    Engine::GameObject* at = &scene.CreateRoot("L0");
    for (int i = 1; i < depth; ++i) {
        at = &at->CreateChild("L" + std::to_string(i));
        at->AddComponent<Engine::RectTransform>();
    }
    scene.Start();
    Engine::GameObject& root = *scene.Roots()[0];
    for (auto _ : state) {
        root.SetActive(false);
        root.SetActive(true);
    }
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(depth),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    scene.Stop();
    Engine::ResetGlobalState();
}
BENCHMARK(BM_ToggleDeepChain)->RangeMultiplier(4)->Range(16, 256)->Unit(benchmark::kMicrosecond);

}  // namespace
