#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "RandomWalk.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/window/WindowBackend.h"
#include "game/actors/LocationActor.h"
#include "game/actors/VisibleEntity.h"
#include "game/actors/simple_spawning/LevelEntitySpawner.h"
#include "game/actors/simple_spawning/SpawningEntityBase.h"
#include "game/characters/DummyCharacter.h"
#include "game/characters/control/CharacterAllocator.h"
#include "game/characters/control/CharacterHolder.h"
#include "game/outcomes/spawning/ILocationSpawningOutcome.h"
#include "game/outcomes/spawning/MultiplyVisualDataSpawningOutcome.h"

namespace {

// The shipped scene with every guest shown and walking, while the venue is dressed over and over: the
// location rises again every 2.5 s and the private tables' look (four tables, sixteen chairs, each
// bouncing) is put on every 3 s, the busiest scenes the venue outcomes play.
struct DressingVenue {
    Engine::LogCapture quiet;
    Engine::Scene scene;
    std::unique_ptr<Engine::FrameLoop> loop;
    std::unique_ptr<Gameplay::Characters::Control::CharacterAllocator> allocator;
    std::vector<std::unique_ptr<Bench::RandomWalk>> walks;
    Gameplay::Actors::LocationActor* location = nullptr;
    Gameplay::Actors::SimpleSpawning::LevelEntitySpawner* decor = nullptr;
    const Gameplay::Outcomes::Spawning::ILocationSpawningOutcome* marquee = nullptr;
    const Gameplay::Outcomes::Spawning::MultiplyVisualDataSpawningOutcome* tables = nullptr;
    int frame = 0;

    DressingVenue() {
        Engine::ResetGlobalState();
        Engine::Preferences::Open("");
        Engine::Resources::SetContentRoot(WEDDING_SOURCE_CONTENT_DIR);
        Engine::SceneLoader::LoadMain(scene);
        scene.Start();
        scene.Find("Game/Levels/WeddingLevel")->SetActive(true);
        loop = std::make_unique<Engine::FrameLoop>(scene);
        location = scene.FindObjectOfType<Gameplay::Actors::LocationActor>(true);
        decor = scene.FindObjectOfType<Gameplay::Actors::SimpleSpawning::LevelEntitySpawner>(true);
        marquee = dynamic_cast<const Gameplay::Outcomes::Spawning::ILocationSpawningOutcome*>(
            Engine::Resources::Assets().Find("Wedding.Prep.Forecast.Tent"));
        tables = dynamic_cast<const Gameplay::Outcomes::Spawning::MultiplyVisualDataSpawningOutcome*>(
            Engine::Resources::Assets().Find("Wedding.Prep.SeatingChart.PrivateTables"));
        auto* holder = scene.FindObjectOfType<Gameplay::Characters::Control::CharacterHolder>(true);
        if (!holder) return;
        allocator = std::make_unique<Gameplay::Characters::Control::CharacterAllocator>(holder);
        Gameplay::Characters::DummyCharacter* guest = nullptr;
        while (holder->TryGetDummy(guest)) {
            guest->transform().SetPosition(Bench::RandomWalk::RandomPoint(12.0f));
            guest->Show();
            walks.push_back(std::make_unique<Bench::RandomWalk>(*guest, 12.0f));
            walks.back()->Next();
        }
    }
    ~DressingVenue() {
        walks.clear();
        loop.reset();
        scene.Stop();
        Engine::ResetGlobalState();
    }

    // Every venue item and decor item on, in their authored looks: the scene at its fullest.
    void showEverything() {
        for (auto* item : scene.FindObjectsOfType<Gameplay::Actors::VisibleEntity>(true))
            item->SetActive(true);
        for (auto* item : scene.FindObjectsOfType<Gameplay::Actors::SimpleSpawning::SpawningEntityBase>(true))
            item->gameObject().SetActive(true);
    }

    bool ready() const { return location && decor && marquee && tables; }

    void runFrame() {
        if (frame % 150 == 0) {
            location->OnReset();
            location->Show(*marquee, nullptr);
        }
        if (frame % 180 == 0) decor->Spawn(tables->Dictionary(), nullptr);
        ++frame;
        loop->RunFrame();
    }
};

// One headless frame of the shipped scene while the venue is dressed (see DressingVenue).
void BM_ShippedSceneFrameWhileTheVenueIsDressed(benchmark::State& state) {
    DressingVenue venue;
    if (!venue.ready()) {
        state.SkipWithError("the shipped venue or its answers are missing");
        return;
    }
    for (int i = 0; i < 60; ++i) venue.runFrame();
    for (auto _ : state) venue.runFrame();
    state.counters["guests"] = static_cast<double>(venue.walks.size());
}
BENCHMARK(BM_ShippedSceneFrameWhileTheVenueIsDressed);

// The same, at its fullest (every venue item and decor item on as well), drawn in a 720 x 1280 window on
// the offscreen driver with the window's default multisampling; each frame waits for its drawing.
void BM_WindowFrameWhileTheVenueIsDressed(benchmark::State& state) {
    Engine::LogCapture quiet;
    Engine::ResetGlobalState();
    Engine::WindowBackend window;
    Engine::WindowOptions options;
    options.videoDriver = "offscreen";
    options.vsync = false;
    if (!window.Open(options)) {
        state.SkipWithError("the offscreen window does not open");
        return;
    }
    Engine::ContentFiles::SetRoot(WEDDING_SOURCE_CONTENT_DIR);
    {
        DressingVenue venue;
        if (!venue.ready()) {
            state.SkipWithError("the shipped venue or its answers are missing");
            return;
        }
        venue.showEverything();
        venue.loop->SetRenderPhase([&] { window.Render(venue.scene); });
        for (int i = 0; i < 60; ++i) venue.runFrame();
        glFinish();
        for (auto _ : state) {
            venue.runFrame();
            glFinish();
        }
    }
    Engine::Resources::Clear();
    Engine::ResetGlobalState();
}
BENCHMARK(BM_WindowFrameWhileTheVenueIsDressed)->Unit(benchmark::kMillisecond);

}  // namespace
