/*
 * Keeps the interaction settings, the camera pointer and the object currently held. The settings
 * are read from the configuration once, at construction.
 */
#include "framework/services/input_control/InteractionInputModule.h"

#include "framework/services/input_control/IDraggable.h"
#include "framework/services/static_data/InputDataConfig.h"

namespace Quillon::Services::InputControl {

InteractionInputModule::InteractionInputModule(Engine::Camera* mainCamera,
                                               const StaticData::InputDataConfig& config)
    : m_NeedInteraction(config.NeedInteraction()),
      m_NeedDragging(config.CheckDragging()),
      m_MainCamera(mainCamera),
      m_Data(config.InteractionInputData()) {}

void InteractionInputModule::OnInputDown(glm::vec2) {}

void InteractionInputModule::OnInputUp(glm::vec2) {}

void InteractionInputModule::Process() {}

// Null just clears the held object. Otherwise the object is stored first and then told it was
// grabbed; it is not owned here.
void InteractionInputModule::grab(IDraggable* draggable) {
    m_CurrentTarget = draggable;
    if (m_CurrentTarget) m_CurrentTarget->Grab();
}

}  // namespace Quillon::Services::InputControl
