/*
 * Times the two physics queries, nearest hit and all hits, in the shipped scene with 0, 32 or 256
 * added shapes. Both benchmarks build a PickingScene before their timed loop, so loading the scene
 * and making the ray are not measured. The ray stays the same for the whole loop.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

// The shipped scene with `colliders` shapes on its lawn (boxes and spheres in turn, on a grid), and the
// main camera's ray through the middle of the screen: what picking and each frame of a drag cost.
struct PickingScene {
    // First member, so it is built before the scene and destroyed after it.
    Engine::LogCapture quiet;
    Engine::Scene scene;
    Engine::Ray ray;

    explicit PickingScene(int colliders) {
        Engine::ResetGlobalState();
        Engine::Preferences::Open("");
        Engine::Resources::SetContentRoot(WEDDING_SOURCE_CONTENT_DIR);
        Engine::SceneLoader::LoadMain(scene);
        auto& lawn = scene.CreateRoot("Pickables");
        lawn.AddComponent<Engine::BoxCollider>().size = {40, 0.1f, 40};
        for (int i = 0; i < colliders; ++i) {
            auto& object = lawn.CreateChild("Pickable" + std::to_string(i));
            // Eight to a row, 1.5 apart: shape 10 is at x = -2, z = 1.5, and the last of 256 at x
            // = 5.5, z = 46.5.
            object.transform().SetLocalPosition(
                {static_cast<float>(i % 8) * 1.5f - 5.0f, 0.5f, static_cast<float>(i / 8) * 1.5f});
            object.SetLayer(8);
            if (i % 2 == 0)
                object.AddComponent<Engine::BoxCollider>();
            else
                object.AddComponent<Engine::SphereCollider>();
        }
        scene.Start();
        Engine::Camera* camera = Engine::Camera::main();
        ray = camera ? camera->ScreenPointToRay({360, 500}) : Engine::Ray{};
    }
    ~PickingScene() { Engine::ResetGlobalState(); }
};

void BM_NearestHit(benchmark::State& state) {
    PickingScene picking(static_cast<int>(state.range(0)));
    // The mask has only bit 8 set, matching the layer given to the shapes; change both together.
    // DoNotOptimize keeps the compiler from dropping a query whose result goes unused.
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Physics::Raycast(picking.ray, 40.0f, 1u << 8));
}
BENCHMARK(BM_NearestHit)->Arg(0)->Arg(32)->Arg(256);

void BM_EveryHit(benchmark::State& state) {
    PickingScene picking(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Physics::RaycastAll(picking.ray, 40.0f));
}
BENCHMARK(BM_EveryHit)->Arg(0)->Arg(32)->Arg(256);

}  // namespace
