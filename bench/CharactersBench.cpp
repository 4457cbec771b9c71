#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "RandomWalk.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/characters/DummyCharacter.h"
#include "game/characters/SpecificCharacter.h"
#include "game/characters/control/CharacterAllocator.h"
#include "game/characters/control/CharacterHolder.h"

namespace {

// The shipped scene with `walkers` of its characters shown and walking the venue from one random point
// to the next (named characters first, then guests; every one of them when `walkers` is 0).
struct WalkingVenue {
    Engine::LogCapture quiet;
    Engine::Scene scene;
    std::unique_ptr<Engine::FrameLoop> loop;
    std::unique_ptr<Gameplay::Characters::Control::CharacterAllocator> allocator;
    std::vector<std::unique_ptr<Bench::RandomWalk>> walks;

    explicit WalkingVenue(int walkers) {
        Engine::ResetGlobalState();
        Engine::Preferences::Open("");
        Engine::Resources::SetContentRoot(WEDDING_SOURCE_CONTENT_DIR);
        Engine::SceneLoader::LoadMain(scene);
        scene.Start();
        loop = std::make_unique<Engine::FrameLoop>(scene);
        auto* holder = scene.FindObjectOfType<Gameplay::Characters::Control::CharacterHolder>(true);
        if (!holder) return;
        allocator = std::make_unique<Gameplay::Characters::Control::CharacterAllocator>(holder);
        std::vector<Gameplay::Characters::CharacterBase*> people;
        for (auto* character : holder->SpecificCharacters())
            people.push_back(
                allocator->SpawnSpecific(character->CharacterType(), Bench::RandomWalk::RandomPoint(12.0f)));
        Gameplay::Characters::DummyCharacter* guest = nullptr;
        while (holder->TryGetDummy(guest)) {
            guest->transform().SetPosition(Bench::RandomWalk::RandomPoint(12.0f));
            guest->Show();
            people.push_back(guest);
        }
        for (auto* person : people) {
            if (!person || (walkers > 0 && static_cast<int>(walks.size()) >= walkers)) continue;
            walks.push_back(std::make_unique<Bench::RandomWalk>(*person, 12.0f));
            walks.back()->Next();
        }
    }
    ~WalkingVenue() {
        walks.clear();
        loop.reset();
        scene.Stop();
        Engine::ResetGlobalState();
    }
};

// One headless frame of the shipped scene with every character shown and range(0) of them walking (0:
// all of them); the others stand where they appeared.
void BM_ShippedSceneFrameWithWalkingCharacters(benchmark::State& state) {
    WalkingVenue venue(static_cast<int>(state.range(0)));
    for (int i = 0; i < 60; ++i) venue.loop->RunFrame();  // paths found, everyone under way
    for (auto _ : state) venue.loop->RunFrame();
    state.counters["walkers"] = static_cast<double>(venue.walks.size());
}
BENCHMARK(BM_ShippedSceneFrameWithWalkingCharacters)->Arg(10)->Arg(20)->Arg(0);

}  // namespace
