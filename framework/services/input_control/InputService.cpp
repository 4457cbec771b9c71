/*
 * Takes presses and releases from the scene's listener and passes them through the drag, joystick,
 * pinch and interaction modules in a fixed order. The drag module is a plain member and always
 * exists, while the other three are optional and are null-checked at each use. Only the press and
 * release handlers look at the active flag; the ticks do not. Modules that work in inches get the
 * pointer position divided by the DPI, whereas the press and release events keep pixels.
 */
#include "framework/services/input_control/InputService.h"

#include "engine/input/Input.h"
#include "framework/services/input_control/InputListener.h"

namespace Quillon::Services::InputControl {

InputService::InputService(glm::vec2 dragSensitivity, float finalDPI, InputListener* inputListener)
    : m_InputListener(inputListener), m_FinalDPI(finalDPI), m_SimpleInputModule(finalDPI, dragSensitivity) {
    // Without a listener m_IsListening stays false, which is also what keeps Reset from touching
    // the null pointer.
    if (!m_InputListener) return;
    m_InputListener->OnInputDown.Add(*this, &InputService::onInputDown);
    m_InputListener->OnInputUp.Add(*this, &InputService::onInputUp);
    m_IsListening = true;
}

InputService::~InputService() = default;

void InputService::Reset() {
    // The flag makes a second call do nothing, so the handlers are removed once.
    if (!m_IsListening) return;
    m_IsListening = false;
    m_InputListener->OnInputDown.Remove(*this, &InputService::onInputDown);
    m_InputListener->OnInputUp.Remove(*this, &InputService::onInputUp);
}

glm::vec3 InputService::pointerPositionNormalized() const {
    // Pixels divided by dots per inch give inches: with a DPI of 160, a pointer at (320, 80)
    // becomes (2, 0.5, 0).
    return glm::vec3(Engine::Input::MousePosition(), 0.0f) / m_FinalDPI;
}

void InputService::clearDrags() {
    m_SimpleInputModule.Reset();
    if (m_MultiTouchModule) m_MultiTouchModule->Clear();
}

void InputService::onInputDown(glm::vec2 position) {
    if (!m_IsActive) return;
    // Old drags and pinch lists go before the press event is raised further down, so its listeners
    // do not see values left from earlier touches.
    clearDrags();
    if (m_JoystickModule) m_JoystickModule->ResetJoystick(glm::vec2(pointerPositionNormalized()));
    m_SimpleInputModule.OnPointerDown(position);
    if (m_JoystickModule) m_JoystickModule->OnInputDown();
    if (m_InteractionInputModule) m_InteractionInputModule->OnInputDown(position);
}

void InputService::onInputUp(glm::vec2 position) {
    if (!m_IsActive) return;
    clearDrags();
    if (m_JoystickModule) m_JoystickModule->ResetJoystick(glm::vec2(pointerPositionNormalized()));
    m_SimpleInputModule.OnPointerUp(position);
    if (m_JoystickModule) m_JoystickModule->OnInputUp();
    if (m_InteractionInputModule) m_InteractionInputModule->OnInputUp(position);
}

// Switching off ends a held press where the pointer is, so a listener that saw the press also sees its
// release at a real position; with no press held nothing is raised.
void InputService::SetActive(bool value) {
    // This has to run before the flag changes, because onInputUp returns at once when the service
    // is inactive and the press would stay held.
    if (!value && m_SimpleInputModule.IsInputDown()) onInputUp(Engine::Input::MousePosition());
    m_IsActive = value;
}

bool InputService::TryGetJoystick(IJoystick*& joystick) {
    joystick = m_JoystickModule.get();
    return joystick != nullptr;
}

bool InputService::TryGetMultiTouch(IMultiTouch*& multiTouch) {
    multiTouch = m_MultiTouchModule.get();
    return multiTouch != nullptr;
}

void InputService::AddModule(std::unique_ptr<JoystickModule> joystickModule) {
    // A module set earlier is destroyed here, so a pointer obtained from TryGetJoystick must not
    // be used after a replacement.
    m_JoystickModule = std::move(joystickModule);
}

void InputService::AddModule(std::unique_ptr<MultiTouchModule> multiTouchModule) {
    m_MultiTouchModule = std::move(multiTouchModule);
    // A null argument removes the module, hence the check after the move.
    if (m_MultiTouchModule) m_MultiTouchModule->ResetTouchLists();
}

void InputService::AddModule(std::unique_ptr<InteractionInputModule> interactionInputModule) {
    m_InteractionInputModule = std::move(interactionInputModule);
}

void InputService::ResetControl() {
    if (m_JoystickModule) m_JoystickModule->ResetVectors();
    clearDrags();
}

void InputService::FixedUpdateTick() {
    m_SimpleInputModule.Process();
    if (m_JoystickModule) m_JoystickModule->ComputeJoystick(glm::vec2(pointerPositionNormalized()));
}

void InputService::UpdateTick() {
    if (m_MultiTouchModule) m_MultiTouchModule->CalculateMultiTouch(pointerPositionNormalized());
    if (m_JoystickModule) m_JoystickModule->ProcessUiJoystick();
    if (m_InteractionInputModule) m_InteractionInputModule->Process();
}

}  // namespace Quillon::Services::InputControl
