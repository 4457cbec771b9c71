#pragma once

#include <glm/vec3.hpp>

#include "game/actors/simple_spawning/SpawningEntityBase.h"

namespace Engine {
class MeshFilter;
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace Gameplay::Actors::SimpleSpawning {

// A single decor mesh, the descendant "Target": showing it gives that mesh the look's mesh and materials
// (not its orientation), switches the item on and bounces "Target"; the item reports when the 1 s
// bounce ends.
class SpawningEntity final : public SpawningEntityBase {
  public:
    ~SpawningEntity() override;

    void Show(const VisualData& visualData, std::function<void()> onCompleted) override;
    virtual void PlayAnimation(std::function<void()> onCompleted);

    void OnValidate() override;

  private:
    Engine::MeshFilter* meshFilter = nullptr;
    Engine::MeshRenderer* meshRenderer = nullptr;
    glm::vec3 _restScale{1.0f};
    const Engine::Transform* _target = nullptr;  // kills its bounce when the item goes
};

}  // namespace Gameplay::Actors::SimpleSpawning
