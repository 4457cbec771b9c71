#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "framework/services/input_control/BaseInputModule.h"
#include "framework/services/input_control/IInputService.h"
#include "framework/services/input_control/InteractionInputModule.h"
#include "framework/services/input_control/JoystickModule.h"
#include "framework/services/input_control/MultiTouchModule.h"
#include "framework/services/resettables/IResettable.h"
#include "framework/services/tickable/IFixedUpdateTickable.h"
#include "framework/services/tickable/IUpdateTickable.h"

namespace Quillon::Services::InputControl {

class InputListener;

// The input service. It hears the scene's input listener and turns each press and release into the
// drag module's events (pixel positions) while it is active; it is created inactive. Every fixed step
// the drag module measures the held press and the joystick follows the pointer; every frame the pinch,
// the on-screen joystick and the dragged object follow. Ticks run whether or not the service is active.
// Switching it off during a held press releases the press at the pointer's position. Reset drops the
// listener subscriptions for good.
class InputService final : public IInputService,
                           public Tickable::IUpdateTickable,
                           public Tickable::IFixedUpdateTickable,
                           public Resettables::IResettable {
  public:
    // A null listener (a scene without one) means no press ever arrives.
    InputService(glm::vec2 dragSensitivity, float finalDPI, InputListener* inputListener);
    ~InputService() override;

    IBaseInput& BaseInput() override { return m_SimpleInputModule; }
    void SetActive(bool value) override;
    bool TryGetJoystick(IJoystick*& joystick) override;
    bool TryGetMultiTouch(IMultiTouch*& multiTouch) override;

    void AddModule(std::unique_ptr<JoystickModule> joystickModule);
    void AddModule(std::unique_ptr<MultiTouchModule> multiTouchModule);
    void AddModule(std::unique_ptr<InteractionInputModule> interactionInputModule);
    // Puts the joystick back to zero and clears the drags and the pinch lists.
    void ResetControl();

    void UpdateTick() override;
    void FixedUpdateTick() override;
    void Reset() override;

  private:
    void onInputDown(glm::vec2 position);
    void onInputUp(glm::vec2 position);
    // Clears the drags and restarts the pinch.
    void clearDrags();
    glm::vec3 pointerPositionNormalized() const;

    InputListener* const m_InputListener;
    const float m_FinalDPI;
    BaseInputModule m_SimpleInputModule;
    std::unique_ptr<JoystickModule> m_JoystickModule;
    std::unique_ptr<MultiTouchModule> m_MultiTouchModule;
    std::unique_ptr<InteractionInputModule> m_InteractionInputModule;
    bool m_IsActive = false;
    bool m_IsListening = false;
};

}  // namespace Quillon::Services::InputControl
