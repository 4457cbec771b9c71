#pragma once

#include "engine/scene/Component.h"
#include "game/actors/VisualData.h"

namespace Engine {
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace Gameplay {

// A mesh object that can wear another look: its own mesh filter takes the look's mesh and its renderer
// the look's materials. A look without a mesh keeps the current one.
class VisualEntity : public Engine::Component {
  public:
    void SetVisual(const VisualData& visualData);
    // The look it wears now.
    VisualData CurrentVisual() const;

    void OnValidate() override;

  protected:
    virtual void UpdateVisual(const VisualData& visualData);

    Engine::MeshFilter* _meshFilter = nullptr;
    Engine::MeshRenderer* _meshRenderer = nullptr;
};

}  // namespace Gameplay
