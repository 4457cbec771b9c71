/*
 * Finds the joystick's two images by the names of their objects when the scene is validated, and
 * the getters return the stored pointers. Renaming "Outline" or "Handle" in the scene therefore
 * needs the same change here.
 */
#include "framework/services/input_control/JoystickComponentProvider.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "framework/extensions/FindingChildExtension.h"

namespace Quillon::Services::InputControl {

ENGINE_REGISTER_TYPE(Engine::Component, JoystickComponentProvider);

void JoystickComponentProvider::OnValidate() {
    setRefs();
}

void JoystickComponentProvider::setRefs() {
    using Extensions::FindingChildExtension;
    m_JoystickOutline = FindingChildExtension::FindDeepChild<Engine::Image>(transform(), "Outline");
    m_JoystickHandle = FindingChildExtension::FindDeepChild<Engine::Image>(transform(), "Handle");
}

}  // namespace Quillon::Services::InputControl
