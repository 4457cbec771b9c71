#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GlobalState.h"

#include "RandomTapper.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/WindowBackend.h"

namespace {

// A 720 x 1280 window on the offscreen driver, as on a phone, drawing every frame of the loop; the
// benchmark's argument is the multisampling (-1, the window's own choice: none on a software renderer;
// 4; or 0).
struct OffscreenWindow {
    Engine::WindowBackend window;
    bool open = false;
    explicit OffscreenWindow(int samples) {
        Engine::WindowOptions options;
        options.videoDriver = "offscreen";
        // With vsync on, a frame could wait for the display's refresh, and the benchmark would
        // time that wait.
        options.vsync = false;
        options.samples = samples;
        open = window.Open(options);
    }
};

// Reports the mean time of each pass over the frames measured (see WindowBackend::PassTimes).
struct PassTotals {
    Engine::WindowBackend::PassTimes last;
    double meshes = 0.0, ui = 0.0, finish = 0.0;
    int frames = 0;
    void Add() {
        meshes += last.meshes;
        ui += last.ui;
        finish += last.finish;
        ++frames;
    }
    void Report(benchmark::State& state) const {
        const double n = std::max(frames, 1);
        state.counters["frame_ms"] = (meshes + ui + finish) * 1000.0 / n;
        state.counters["meshes_ms"] = meshes * 1000.0 / n;
        state.counters["ui_ms"] = ui * 1000.0 / n;
        state.counters["finish_ms"] = finish * 1000.0 / n;
    }
};

// Runs frames with the window drawing them; each frame waits for the drawing to finish, so the time is
// the whole frame's, not only the time to queue it. The first 40 frames (shaders, buffers and text
// images made; the start popup opens at half a second) are not measured.
void runFrames(benchmark::State& state, Engine::Scene& scene, OffscreenWindow& window) {
    if (!window.open) {
        state.SkipWithError("the offscreen window does not open");
        return;
    }
    Engine::FrameLoop loop(scene);
    PassTotals passes;
    loop.SetRenderPhase([&] { window.window.Render(scene, &passes.last); });
    for (int i = 0; i < 40; ++i) loop.RunFrame();
    glFinish();
    for (auto _ : state) {
        loop.RunFrame();
        passes.Add();
    }
    passes.Report(state);
}

void BM_WindowFrameShippedScene(benchmark::State& state) {
    Engine::LogCapture quiet;
    Engine::ResetGlobalState();
    OffscreenWindow window(static_cast<int>(state.range(0)));
    Engine::Preferences::Open("");
    Engine::Resources::SetContentRoot(WEDDING_SOURCE_CONTENT_DIR);
    Engine::ContentFiles::SetRoot(WEDDING_SOURCE_CONTENT_DIR);
    {
        Engine::Scene scene;
        Engine::SceneLoader::LoadMain(scene);
        scene.Start();
        runFrames(state, scene, window);
        scene.Stop();
    }
    Engine::Resources::Clear();
    Engine::ResetGlobalState();
}
BENCHMARK(BM_WindowFrameShippedScene)->Arg(-1)->Arg(4)->Unit(benchmark::kMillisecond);

// A busier made-up venue: 60 lit shapes under two lights and a HUD of 24 images and 12 outlined texts.
void BM_WindowFrameBusyScene(benchmark::State& state) {
    Engine::LogCapture quiet;
    OffscreenWindow window(static_cast<int>(state.range(0)));
    Engine::Scene scene;
    std::vector<Engine::Material> materials(6);
    for (std::size_t i = 0; i < materials.size(); ++i) {
        materials[i].SetId("M" + std::to_string(i));
        materials[i].SetColor(
            {0.3f + 0.1f * static_cast<float>(i), 0.5f, 0.7f - 0.1f * static_cast<float>(i), 1});
    }
    auto& camera = scene.CreateRoot("Main Camera");
    camera.transform().SetPosition({0, 6, -12});
    camera.transform().SetLocalEulerAngles({25, 0, 0});
    camera.AddComponent<Engine::Camera>();
    for (int i = 0; i < 2; ++i) {
        auto& light = scene.CreateRoot("Light" + std::to_string(i));
        light.transform().SetLocalEulerAngles({50.0f, -30.0f + 60.0f * static_cast<float>(i), 0});
        light.AddComponent<Engine::Light>().intensity = 0.6f;
    }
    const Engine::PrimitiveType shapes[] = {Engine::PrimitiveType::Cube, Engine::PrimitiveType::Sphere,
                                            Engine::PrimitiveType::Cylinder, Engine::PrimitiveType::Capsule};
    for (int i = 0; i < 60; ++i) {
        auto& object = scene.CreateRoot("Shape" + std::to_string(i));
        object.transform().SetPosition(
            {static_cast<float>(i % 10) * 1.5f - 7.0f, 0.5f, static_cast<float>(i / 10) * 1.5f});
        object.AddComponent<Engine::MeshFilter>().SetMesh(&Engine::Mesh::Primitive(shapes[i % 4]));
        object.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(
            &materials[static_cast<std::size_t>(i) % materials.size()]);
    }
    auto& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Engine::RectTransform::Require(canvas);
    canvas.AddComponent<Engine::CanvasScaler>().referenceResolution = {720, 1280};
    for (int i = 0; i < 24; ++i) {
        auto& image = canvas.CreateChild("Image" + std::to_string(i));
        image.AddComponent<Engine::Image>().color = {1, 1, 1, 0.8f};
        auto& rect = Engine::RectTransform::Require(image);
        rect.SetSizeDelta({120, 60});
        rect.SetAnchoredPosition(
            {static_cast<float>(i % 4) * 150.0f - 225.0f, static_cast<float>(i / 4) * 90.0f - 200.0f});
    }
    for (int i = 0; i < 12; ++i) {
        auto& label = canvas.CreateChild("Text" + std::to_string(i));
        auto& text = label.AddComponent<Engine::Text>();
        text.text = "Guests happy: " + std::to_string(40 + i) + "%";
        text.fontSize = 32;
        text.outlineWidth = 2;
        auto& rect = Engine::RectTransform::Require(label);
        rect.SetSizeDelta({600, 50});
        rect.SetAnchoredPosition({0, static_cast<float>(i) * 55.0f - 300.0f});
    }
    scene.Start();
    runFrames(state, scene, window);
    scene.Stop();
}
BENCHMARK(BM_WindowFrameBusyScene)->Arg(-1)->Arg(4)->Unit(benchmark::kMillisecond);
// The shipped game in the window as the autoplayer plays it: the first 600 frames run (drawn too, as a
// player's would be), then frames 600 to 1200 are timed, each drawn and finished, with the time of each
// pass reported beside the whole frame ("meshes_ms", "ui_ms", "finish_ms": the window copy and swap).
// The argument is the multisampling (-1: the window's own choice, none on a software renderer).
void BM_WindowFrameAutoplayedMidLevel(benchmark::State& state) {
    Engine::LogCapture quiet;
    Engine::ResetGlobalState();
    Engine::Random::Seed(7);
    OffscreenWindow window(static_cast<int>(state.range(0)));
    Engine::Preferences::Open("");
    Engine::Resources::SetContentRoot(WEDDING_SOURCE_CONTENT_DIR);
    Engine::ContentFiles::SetRoot(WEDDING_SOURCE_CONTENT_DIR);
    {
        Engine::Scene scene;
        Engine::SceneLoader::LoadMain(scene);
        Engine::EventSystem events(scene);
        Engine::FrameLoop loop(scene);
        loop.SetInputPhase([&events] { events.ProcessInput(); });
        PassTotals passes;
        loop.SetRenderPhase([&] { window.window.Render(scene, &passes.last); });
        scene.Start();
        Bench::RandomTapper player(events, 0.8);
        auto play = [&] {
            player.Play();
            loop.RunFrame();
        };
        if (!window.open) {
            state.SkipWithError("the offscreen window does not open");
        } else {
            for (int i = 0; i < 600; ++i) play();
            for (auto _ : state) {
                for (int i = 0; i < 600; ++i) {
                    play();
                    passes.Add();
                }
            }
            passes.Report(state);
        }
        scene.Stop();
    }
    Engine::Resources::Clear();
    Engine::ResetGlobalState();
}
BENCHMARK(BM_WindowFrameAutoplayedMidLevel)->Arg(-1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
