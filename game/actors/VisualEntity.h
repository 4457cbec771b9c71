#pragma once

#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "engine/scene/Component.h"
#include "game/actors/VisualData.h"

namespace Engine {
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace Gameplay {

// A mesh object that can wear another look: its own mesh filter takes the look's mesh and its renderer
// the look's materials (a look without a mesh keeps the current mesh, one without materials the current
// materials). A custom look also turns it to the look's world rotation; any other look turns it back to
// the orientation it had when it first wore a look, kept relative to its parent (so the dress of a bride
// who walks about turns with her), and sets its scale to one.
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

  private:
    void setupTransform(const Outcomes::Spawning::VisualTransformData& transformData);

    std::optional<glm::quat> _initialRotation;
};

}  // namespace Gameplay
