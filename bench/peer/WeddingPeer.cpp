// The peer workload: the same work other engines are measured on, kept exactly so.
//   - N guests of the game (the shipped guest prefab, walking in their walking state on the navigation
//     crowd at speed 3.5), each walking to one random point of a 40 x 40 floor after the other;
//   - 10 canvas panels whose alpha tweens 0 -> 1 and whose scale tweens 0 -> 1, OutBack, over 0.5 s,
//     looping;
//   - 10 text labels rewritten every frame with "Actions k/20";
//   - frames of a fixed 1/60 s, headless, as fast as the machine runs them.
// Usage: wedding_peer --frames N --agents N. Prints the frame count (and the time taken); exits 0.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "RandomWalk.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/services/tickable/TickProcessorService.h"
#include "game/characters/DummyCharacter.h"

namespace {

// Half the floor's side: start points and destinations are drawn from -20 to 20 on x and z.
constexpr float FloorHalfSize = 20.0f;
constexpr float AgentSpeed = 3.5f;
constexpr int Panels = 10;
constexpr int Labels = 10;

// Reads the number after the option at argv[i] and moves i on to it, so that main's loop continues
// with the next option. The whole text must be used up, so "12x" is refused, and the range check
// keeps the cast to int from overflowing. On failure `value` keeps what it had.
bool readCount(int argc, char** argv, int& i, int& value) {
    if (i + 1 >= argc) return false;
    char* end = nullptr;
    const long parsed = std::strtol(argv[++i], &end, 10);
    if (*end != '\0' || parsed < 0 || parsed > 1000000) return false;
    value = static_cast<int>(parsed);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 3600;
    int agents = 20;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool ok = (arg == "--frames" && readCount(argc, argv, i, frames)) ||
                        (arg == "--agents" && readCount(argc, argv, i, agents));
        if (!ok) {
            std::fprintf(stderr, "usage: wedding_peer --frames N --agents N\n");
            return 2;
        }
    }

    Engine::ResetGlobalState();
    Engine::Resources::SetContentRoot(WEDDING_SOURCE_CONTENT_DIR);
    // As the game does: the floor's mesh is built once, then taken from the user's cache.
    Engine::NavMeshCache::SetDirectory(Engine::NavMeshCache::UserDirectory("wedding"));
    Engine::Prefab* guestPrefab = Engine::Resources::Assets().FindPrefab("Characters/Guest");
    if (!guestPrefab) {
        std::fprintf(stderr, "wedding_peer: the content has no Characters/Guest prefab\n");
        return 1;
    }

    auto scene = std::make_unique<Engine::Scene>();
    Engine::GameObject& floor = scene->CreateRoot("Floor");
    floor.AddComponent<Engine::NavMeshSurface>();
    Engine::GameObject& ground = floor.CreateChild("Ground");
    ground.transform().SetLocalScale(
        glm::vec3(2.0f * FloorHalfSize / 10.0f, 1.0f, 2.0f * FloorHalfSize / 10.0f));
    ground.AddComponent<Engine::MeshFilter>().SetMesh(&Engine::Mesh::Primitive(Engine::PrimitiveType::Plane));
    auto& ticks = scene->CreateRoot("Tick").AddComponent<Quillon::Services::Tickable::TickProcessorService>();

    Engine::GameObject& canvasObject = scene->CreateRoot("Canvas");
    canvasObject.AddComponent<Engine::RectTransform>();
    canvasObject.AddComponent<Engine::Canvas>();
    canvasObject.AddComponent<Engine::CanvasScaler>().referenceResolution = glm::vec2(1080.0f, 1920.0f);
    std::vector<Engine::Text*> labels;
    for (int i = 0; i < Panels; ++i) {
        Engine::GameObject& panel = canvasObject.CreateChild("Panel" + std::to_string(i));
        panel.AddComponent<Engine::RectTransform>().SetSizeDelta(glm::vec2(300.0f, 120.0f));
        panel.AddComponent<Engine::Image>();
        panel.AddComponent<Engine::CanvasGroup>();
    }
    for (int i = 0; i < Labels; ++i) {
        Engine::GameObject& label = canvasObject.CreateChild("Label" + std::to_string(i));
        label.AddComponent<Engine::RectTransform>().SetSizeDelta(glm::vec2(300.0f, 60.0f));
        labels.push_back(&label.AddComponent<Engine::Text>());
    }
    Engine::GameObject& guests = scene->CreateRoot("Guests");
    scene->Start();

    for (int i = 0; i < Panels; ++i) {
        Engine::GameObject& panel = *canvasObject.FindChild("Panel" + std::to_string(i));
        auto& group = *panel.GetComponent<Engine::CanvasGroup>();
        auto& rect = *panel.GetComponent<Engine::RectTransform>();
        group.alpha = 0.0f;
        panel.transform().SetLocalScale(glm::vec3(0.0f));
        Engine::Tweens::Fade(group, 1.0f, 0.5f).SetEase(Engine::Ease::OutBack).SetLoops(-1);
        Engine::Tweens::Scale(rect, glm::vec3(1.0f), 0.5f).SetEase(Engine::Ease::OutBack).SetLoops(-1);
    }

    std::vector<std::unique_ptr<Bench::RandomWalk>> walks;
    for (int i = 0; i < agents; ++i) {
        Engine::GameObject* copy = Engine::Instantiate(*guestPrefab, guests);
        auto* guest = copy ? copy->GetComponent<Gameplay::Characters::DummyCharacter>() : nullptr;
        if (!guest) {
            std::fprintf(stderr, "wedding_peer: the guest prefab holds no guest\n");
            return 1;
        }
        guest->Init(nullptr, nullptr, 40 + i).CreateStateMachine(&ticks);
        guest->Hide();
        if (guest->Agent()) guest->Agent()->speed = AgentSpeed;
        guest->transform().SetPosition(Bench::RandomWalk::RandomPoint(FloorHalfSize));
        guest->Show();
        walks.push_back(std::make_unique<Bench::RandomWalk>(*guest, FloorHalfSize));
        walks.back()->Next();
    }

    Engine::FrameLoop loop(*scene);
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    for (int frame = 0; frame < frames; ++frame) {
        const std::string text = "Actions " + std::to_string(frame % 21) + "/20";
        for (Engine::Text* label : labels) label->text = text;
        loop.RunFrame(Engine::FrameLoop::HeadlessFrame);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;

    int arrivals = 0;
    for (const auto& walk : walks) arrivals += walk->Walks() - 1;
    std::printf("%d frames\n", frames);
    // Processor time as well as wall time: on a busy machine the wall clock counts other programs' turns.
    std::fprintf(stderr,
                 "wedding_peer: %d agents, %d arrivals, %.3f s wall, %.4f ms a frame wall, %.4f cpu\n",
                 agents, arrivals, seconds, frames > 0 ? seconds * 1000.0 / frames : 0.0,
                 frames > 0 ? cpuSeconds * 1000.0 / frames : 0.0);

    walks.clear();
    scene.reset();
    Engine::Resources::Clear();
    Engine::ResetGlobalState();
    return 0;
}
