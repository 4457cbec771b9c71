/*
 * Forwards each press and release that reaches this component as an event carrying only the pixel
 * position, which the input service subscribes to.
 */
#include "framework/services/input_control/InputListener.h"

#include "engine/content/TypeRegistry.h"

namespace Quillon::Services::InputControl {

ENGINE_REGISTER_TYPE(Engine::Component, InputListener);

void InputListener::OnPointerDown(const Engine::PointerEventData& eventData) {
    OnInputDown.Invoke(eventData.position);
}

void InputListener::OnPointerUp(const Engine::PointerEventData& eventData) {
    OnInputUp.Invoke(eventData.position);
}

}  // namespace Quillon::Services::InputControl
