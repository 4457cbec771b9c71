#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "framework/services/static_data/InteractionInputData.h"

namespace Engine {
class Camera;
class GameObject;
struct Ray;
}  // namespace Engine
namespace Quillon::Services::StaticData {
class InputDataConfig;
}

namespace Quillon::Services::InputControl {

class IDraggable;

// The optional interaction module, built only when the input configuration asks for taps or drags on
// scene objects (the shipped configuration does not). It casts rays from the main camera through the
// screen: a press hits the nearest collider on the Interactable layers within CheckingDistance, makes its
// object's IInteractable act, then picks its IDraggable up (with CheckDragging). While one is held, each
// frame drags it to where the pointer's ray meets the nearest collider outside the Overlay layers (the
// last such point when the ray meets nothing). The release hands it to the first IDraggableReceiver among
// the objects under the release point, or lets it go with Release(false). Positions are screen pixels.
class InteractionInputModule {
  public:
    InteractionInputModule(Engine::Camera* mainCamera, const StaticData::InputDataConfig& config);
    virtual ~InteractionInputModule() = default;

    void OnInputDown(glm::vec2 position);
    void OnInputUp(glm::vec2 position);
    void Process();

    // The object held, or null.
    IDraggable* CurrentTarget() const { return m_CurrentTarget; }

  protected:
    // Takes hold of the object the press picked up.
    virtual void grab(IDraggable* draggable);

  private:
    // The camera's ray through a screen point, or false without a camera.
    bool screenRay(glm::vec2 position, Engine::Ray& ray) const;
    void setPosition();
    void tryInteract(Engine::GameObject& hitObject);
    void tryGrab(Engine::GameObject& hitObject);
    void removeTarget();

    const bool m_NeedInteraction;
    const bool m_NeedDragging;
    Engine::Camera* const m_MainCamera;
    const StaticData::InteractionInputData m_Data;
    glm::vec3 m_TargetPosition{0.0f};
    IDraggable* m_CurrentTarget = nullptr;
};

}  // namespace Quillon::Services::InputControl
