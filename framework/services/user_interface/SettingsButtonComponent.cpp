/*
 * Finds the scene's button at validation, hands it the tap action and controls whether it shows
 * and whether it takes input. Visibility belongs to this component's object and input to the
 * button, so the button can stay visible while taps are blocked.
 */
#include "framework/services/user_interface/SettingsButtonComponent.h"

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/extensions/ButtonExtension.h"

ENGINE_REGISTER_TYPE(Engine::Component, Quillon::Services::UserInterface::SettingsButtonComponent);

namespace Quillon::Services::UserInterface {

void SettingsButtonComponent::OnValidate() {
    m_Button = gameObject().GetComponentInChildren<Engine::Button>(true);
}

void SettingsButtonComponent::BindButton(std::function<void()> action) {
    Extensions::ButtonExtension::Set(m_Button, std::move(action));
}

void SettingsButtonComponent::SetVisual(bool value) {
    gameObject().SetActive(value);
    // Showing also turns input on, so a caller that wants a visible but blocked button must call
    // SetInteractable(false) afterwards.
    SetInteractable(value);
}

void SettingsButtonComponent::SetInteractable(bool value) {
    if (m_Button) m_Button->interactable = value;
}

bool SettingsButtonComponent::IsActive() const {
    return gameObject().ActiveInHierarchy();
}

}  // namespace Quillon::Services::UserInterface
