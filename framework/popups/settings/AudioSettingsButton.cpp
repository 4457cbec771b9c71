/*
 * Draws a two-state icon button. Validation finds the icon and the button, Init supplies the
 * colours, and UpdateVisual then picks both sprite and colour from one flag, so Init has to come
 * before the first update for the given colours to show.
 */
#include "framework/popups/settings/AudioSettingsButton.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/extensions/ButtonExtension.h"
#include "framework/extensions/FindingChildExtension.h"

ENGINE_REGISTER_TYPE(Engine::Component, Quillon::Popups::Settings::AudioSettingsButton);

namespace Quillon::Popups::Settings {

void AudioSettingsButton::Fields(Engine::FieldVisitor& f) {
    // Only the off sprite is a bound field; the on sprite is derived from the icon in setRefs.
    Engine::BindRef(f, "m_IconSpriteOff", m_IconSpriteOff);
}

void AudioSettingsButton::setRefs() {
    m_Icon = Extensions::FindingChildExtension::FindDeepChild<Engine::Image>(transform(), "Icon");
    m_Button = gameObject().GetComponent<Engine::Button>();
    // Has to be read before UpdateVisual swaps the icon's sprite.
    m_IconSpriteOn = m_Icon ? m_Icon->sprite : nullptr;
}

Engine::Button* AudioSettingsButton::Init(const Utilities::VisualData<glm::vec4>& visualData) {
    m_ColorData = visualData;
    return m_Button;
}

void AudioSettingsButton::BindButton(std::function<void()> action) {
    Extensions::ButtonExtension::Set(m_Button, std::move(action));
}

void AudioSettingsButton::UpdateVisual(bool value) {
    if (!m_Icon) return;
    m_Icon->sprite = value ? m_IconSpriteOn : m_IconSpriteOff;
    m_Icon->color = value ? m_ColorData.Active() : m_ColorData.Passive();
}

}  // namespace Quillon::Popups::Settings
