/*
 * Finds the scene's pointer receiver and on-screen joystick among this object and its descendants
 * when the scene is validated, so the getters only hand back stored pointers. Either one may stay
 * null, which users have to check.
 */
#include "framework/services/input_control/InputComponentProvider.h"

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/services/input_control/InputListener.h"
#include "framework/services/input_control/JoystickComponentProvider.h"

namespace Quillon::Services::InputControl {

ENGINE_REGISTER_TYPE(Engine::Component, InputComponentProvider);

void InputComponentProvider::OnValidate() {
    setRefs();
}

void InputComponentProvider::setRefs() {
    m_InputListener = gameObject().GetComponentInChildren<InputControl::InputListener>();
    m_JoystickComponentProvider =
        gameObject().GetComponentInChildren<InputControl::JoystickComponentProvider>(true);
}

}  // namespace Quillon::Services::InputControl
