/*
 * Translates pointer presses, frames and releases into calls on the scene objects under the
 * pointer. The handlers share m_CurrentTarget: a press sets it through tryGrab and grab, Process
 * drags it each frame, and OnInputUp clears it by delivery or through removeTarget. Each ray comes
 * from screenRay, so without a camera a press never grabs anything and the other two handlers
 * return early.
 */
#include "framework/services/input_control/InteractionInputModule.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/services/input_control/IDraggable.h"
#include "framework/services/input_control/IDraggableReceiver.h"
#include "framework/services/input_control/IInteractable.h"
#include "framework/services/static_data/InputDataConfig.h"

namespace Quillon::Services::InputControl {

InteractionInputModule::InteractionInputModule(Engine::Camera* mainCamera,
                                               const StaticData::InputDataConfig& config)
    : m_NeedInteraction(config.NeedInteraction()),
      m_NeedDragging(config.CheckDragging()),
      m_MainCamera(mainCamera),
      m_Data(config.InteractionInputData()) {}

// On false the ray is left untouched, so callers must test the result before casting.
bool InteractionInputModule::screenRay(glm::vec2 position, Engine::Ray& ray) const {
    if (!m_MainCamera) return false;
    ray = m_MainCamera->ScreenPointToRay(position);
    return true;
}

void InteractionInputModule::OnInputDown(glm::vec2 position) {
    Engine::Ray ray;
    if (!screenRay(position, ray)) return;
    const auto hit =
        Engine::Physics::Raycast(ray, m_Data.CheckingDistance(), m_Data.Interactable().LayerMask());
    if (!hit) return;
    Engine::GameObject& hitObject = hit->collider->gameObject();
    // An object may carry both components; it then reacts to the press first and is picked up
    // afterwards.
    if (m_NeedInteraction) tryInteract(hitObject);
    if (m_NeedDragging) tryGrab(hitObject);
}

void InteractionInputModule::tryInteract(Engine::GameObject& hitObject) {
    if (auto* interactable = hitObject.GetComponent<IInteractable>()) interactable->Interact();
}

void InteractionInputModule::tryGrab(Engine::GameObject& hitObject) {
    if (auto* draggable = hitObject.GetComponent<IDraggable>()) grab(draggable);
}

void InteractionInputModule::grab(IDraggable* draggable) {
    // Stored before Grab runs, so code called from Grab already sees this object in CurrentTarget.
    m_CurrentTarget = draggable;
    if (m_CurrentTarget) m_CurrentTarget->Grab();
}

void InteractionInputModule::Process() {
    if (!m_CurrentTarget) return;
    setPosition();
    m_CurrentTarget->Drag(m_TargetPosition);
}

void InteractionInputModule::setPosition() {
    Engine::Ray ray;
    if (!screenRay(Engine::Input::MousePosition(), ray)) return;
    // The mask is inverted: if Overlay were 0b100, the ray would test every layer except that one.
    // A miss leaves m_TargetPosition as it was.
    const auto hit = Engine::Physics::Raycast(ray, m_Data.CheckingDistance(), ~m_Data.Overlay().LayerMask());
    if (hit) m_TargetPosition = hit->point;
}

void InteractionInputModule::OnInputUp(glm::vec2 position) {
    if (!m_CurrentTarget) return;
    Engine::Ray ray;
    if (screenRay(position, ray)) {
        for (const Engine::RaycastHit& hit : Engine::Physics::RaycastAll(ray, m_Data.CheckingDistance())) {
            auto* receiver = hit.collider->gameObject().GetComponent<IDraggableReceiver>();
            if (!receiver) continue;
            // The target is cleared before Receive is called, so a receiver that calls back into
            // this module finds nothing held and the object cannot be delivered twice.
            IDraggable* delivered = m_CurrentTarget;
            m_CurrentTarget = nullptr;
            receiver->Receive(delivered);
            return;
        }
    }
    removeTarget();
}

// Needs a held target, because released is dereferenced unchecked; OnInputUp returns early when
// there is none.
void InteractionInputModule::removeTarget() {
    IDraggable* released = m_CurrentTarget;
    m_CurrentTarget = nullptr;
    released->Release(false);
}

}  // namespace Quillon::Services::InputControl
