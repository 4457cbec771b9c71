#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/actors/Actor.h"

namespace Engine {
class GameObject;
class Transform;
class MeshFilter;
class MeshRenderer;
class ParticleSystem;
}  // namespace Engine
namespace Gameplay::Outcomes::Spawning {
class ILocationSpawningOutcome;
}

namespace Gameplay::Actors {

class GroundColorBlender;

// The level's location: a standing venue ("Visual": ground, walls, podium, carpet, with "Decor" and
// "Column") that rises out of a flat "Foundation" in a puff of dust ("DustPoof" effects), over a ground
// plate ("VisualGround") whose two colours blend to the location's own. Parts are found by name below the
// actor when the scene is validated; the ground, walls, podium and carpet below "Visual".
//
// Show: decor and column on or off, the ground's and podium's materials, the walls' mesh and materials and,
// when asked, the carpet's place, size, mesh and materials; then the dust, "Visual" on and "Foundation" off,
// the colours blend (0.25 s) and "Visual" rises from a flat (1, 0.05, 1) to (1, 1, 1) in 0.3 s (OutBack);
// 2 s after the rise the completion action runs (a later Show replaces it).
// Reset: the default ground colours at once, the carpet off, "Visual" off and flat, "Foundation" on. Decor,
// column, materials and meshes keep what the last Show gave them.
class LocationActor final : public Actor {
  public:
    static constexpr float RiseDuration = 0.3f;
    static constexpr float CompletionDelay = 2.0f;
    static constexpr float FlatHeight = 0.05f;

    LocationActor();
    ~LocationActor() override;

    void Show(const Outcomes::Spawning::ILocationSpawningOutcome& locationSpawning,
              std::function<void()> onCompleted);
    void OnReset() override;

    void OnValidate() override;
    void Awake() override;

  private:
    GroundColorBlender* groundColorBlender();
    void onRisen();

    Engine::GameObject* visual = nullptr;
    // Kept apart to kill its tweens when the actor goes: by then the child itself is gone.
    const Engine::Transform* _visualTransform = nullptr;
    Engine::GameObject* foundation = nullptr;
    Engine::GameObject* decor = nullptr;
    Engine::GameObject* column = nullptr;
    Engine::MeshRenderer* mainGround = nullptr;
    Engine::MeshRenderer* ground = nullptr;
    Engine::MeshRenderer* wall = nullptr;
    Engine::MeshFilter* wallMeshFilter = nullptr;
    Engine::MeshRenderer* podium = nullptr;
    Engine::MeshRenderer* carpet = nullptr;
    Engine::MeshFilter* carpetMeshFilter = nullptr;
    std::vector<Engine::ParticleSystem*> poofVFXes;

    std::unique_ptr<GroundColorBlender> _groundColorBlender;
    std::function<void()> _onCompleted;
    Engine::Tween _completion;
};

}  // namespace Gameplay::Actors
