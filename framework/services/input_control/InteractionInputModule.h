#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "framework/services/static_data/InteractionInputData.h"

namespace Engine {
class Camera;
}
namespace Quillon::Services::StaticData {
class InputDataConfig;
}

namespace Quillon::Services::InputControl {

class IDraggable;

// The optional interaction module, built only when the input configuration asks for taps or drags on
// scene objects; the shipped configuration does not. Declared with what the input service hands it; the
// ray casts from the main camera are not built yet, so a press reaches no object.
class InteractionInputModule {
  public:
    InteractionInputModule(Engine::Camera* mainCamera, const StaticData::InputDataConfig& config);
    virtual ~InteractionInputModule() = default;

    void OnInputDown(glm::vec2 position);
    void OnInputUp(glm::vec2 position);
    void Process();

  protected:
    // Takes hold of the object the press picked up.
    virtual void grab(IDraggable* draggable);

  private:
    const bool m_NeedInteraction;
    const bool m_NeedDragging;
    [[maybe_unused]] Engine::Camera* const m_MainCamera;  // for picking, not built yet
    const StaticData::InteractionInputData m_Data;
    glm::vec3 m_TargetPosition{0.0f};
    IDraggable* m_CurrentTarget = nullptr;
};

}  // namespace Quillon::Services::InputControl
