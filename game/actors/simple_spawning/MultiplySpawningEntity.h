#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "game/actors/simple_spawning/SpawningEntityBase.h"

namespace Gameplay {
class VisualEntity;
}

namespace Gameplay::Actors::SimpleSpawning {

// A group of decor meshes that change together (a row of chairs, the vases along the aisle): every
// VisualEntity below it, inactive ones included. Showing it switches the group on, gives each mesh the
// look (orientation included) and a bounce from its authored scale, and reports 3 s later, whatever the
// bounces do.
class MultiplySpawningEntity final : public SpawningEntityBase {
  public:
    static constexpr float CompletionDelay = 3.0f;

    ~MultiplySpawningEntity() override;

    void Show(const VisualData& visualData, std::function<void()> onCompleted) override;

    void OnValidate() override;

  private:
    std::vector<VisualEntity*> entities;
    std::vector<glm::vec3> _restScales;
    std::vector<const void*> _bouncing;  // the meshes' transforms, whose bounces die with the group
};

}  // namespace Gameplay::Actors::SimpleSpawning
