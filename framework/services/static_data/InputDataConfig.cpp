/*
 * Registers the input configuration and binds its switches, drag multiplier and two nested
 * settings records.
 */
#include "framework/services/static_data/InputDataConfig.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Quillon::Services::StaticData::InputDataConfig);

namespace Quillon::Services::StaticData {

void InputDataConfig::Fields(Engine::FieldVisitor& f) {
    f.Field("DragSensitivity", m_DragSensitivity);
    f.Field("CalculateMultiTouch", m_CalculateMultiTouch);
    f.Field("IsUseJoystick", m_IsUseJoystick);
    // Joystick and InteractionInputData are members held by value, so they use Bind rather than
    // BindRef and exist even when their modules are off.
    Engine::Bind(f, "Joystick", m_Joystick);
    f.Field("CheckInteraction", m_CheckInteraction);
    f.Field("CheckDragging", m_CheckDragging);
    Engine::Bind(f, "InteractionInputData", m_InteractionInputData);
}

}  // namespace Quillon::Services::StaticData
