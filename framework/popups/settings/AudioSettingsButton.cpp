/*
 * Wires one switch of the settings popup: the off sprite arrives through the bound field
 * "m_IconSpriteOff", while validation finds the icon and the button and derives the on sprite from
 * the icon.
 */
#include "framework/popups/settings/AudioSettingsButton.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/extensions/FindingChildExtension.h"

ENGINE_REGISTER_TYPE(Engine::Component, Quillon::Popups::Settings::AudioSettingsButton);

namespace Quillon::Popups::Settings {

void AudioSettingsButton::Fields(Engine::FieldVisitor& f) {
    Engine::BindRef(f, "m_IconSpriteOff", m_IconSpriteOff);
}

void AudioSettingsButton::setRefs() {
    m_Icon = Extensions::FindingChildExtension::FindDeepChild<Engine::Image>(transform(), "Icon");
    m_Button = gameObject().GetComponent<Engine::Button>();
    // Comes after the icon lookup because it reads the icon found there; without an icon the on
    // sprite is null.
    m_IconSpriteOn = m_Icon ? m_Icon->sprite : nullptr;
}

}  // namespace Quillon::Popups::Settings
