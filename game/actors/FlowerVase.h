#pragma once

#include "game/actors/VisualEntity.h"

namespace Gameplay {

// A vase of flowers that wears a look as two renderers: the look's last material goes to the child
// "Vase", the materials before it to the flowers on the entity itself. A look with no material at all is
// refused with one log line and changes nothing.
class FlowerVase final : public VisualEntity {
  public:
    void OnValidate() override;

  protected:
    void UpdateVisual(const VisualData& visualData) override;

  private:
    Engine::MeshRenderer* vaseRenderer = nullptr;
};

}  // namespace Gameplay
