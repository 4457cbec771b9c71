#pragma once

#include <glm/vec2.hpp>

#include "engine/content/Asset.h"
#include "framework/services/static_data/InteractionInputData.h"
#include "framework/services/static_data/JoystickData.h"

namespace Quillon::Services::StaticData {

// The input configuration: the drag multiplier per axis and which optional modules the input service
// builds (pinch, joystick, ray-cast interaction). A new asset has every optional module switched off.
class InputDataConfig final : public Engine::Asset {
  public:
    glm::vec2 DragSensitivity() const { return m_DragSensitivity; }
    bool CalculateMultiTouch() const { return m_CalculateMultiTouch; }
    bool IsUseJoystick() const { return m_IsUseJoystick; }
    const JoystickData& Joystick() const { return m_Joystick; }
    bool CheckInteraction() const { return m_CheckInteraction; }
    bool CheckDragging() const { return m_CheckDragging; }
    const StaticData::InteractionInputData& InteractionInputData() const { return m_InteractionInputData; }

    // Whether either ray-cast check is asked for.
    bool NeedInteraction() const { return m_CheckInteraction || m_CheckDragging; }

    void Fields(Engine::FieldVisitor& f) override;

  private:
    glm::vec2 m_DragSensitivity{1.0f, 1.0f};
    bool m_CalculateMultiTouch = false;
    bool m_IsUseJoystick = false;
    JoystickData m_Joystick;
    bool m_CheckInteraction = false;
    bool m_CheckDragging = false;
    StaticData::InteractionInputData m_InteractionInputData;
};

}  // namespace Quillon::Services::StaticData
