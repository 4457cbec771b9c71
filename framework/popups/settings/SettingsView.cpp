/*
 * Connects the view to its parts by looking up named descendants of its own transform, so the
 * names here and in the scene must change together.
 */
#include "framework/popups/settings/SettingsView.h"

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/extensions/FindingChildExtension.h"
#include "framework/popups/settings/AudioSettingsButton.h"

ENGINE_REGISTER_TYPE(Engine::Component, Quillon::Popups::Settings::SettingsView);

namespace Quillon::Popups::Settings {

using Extensions::FindingChildExtension;

void SettingsView::SetRefs() {
    // The override replaces the base method, so the base wiring runs only because of this call.
    View::SetRefs();
    m_Popup = FindingChildExtension::FindDeepChild<Engine::RectTransform>(transform(), "Popup");
    m_ButtonBlock = FindingChildExtension::FindDeepChild<Engine::GameObject>(transform(), "ButtonBlock");
    // Each switch is requested as an AudioSettingsButton, so the named object needs that component
    // and not just the name.
    m_VibrationButton = FindingChildExtension::FindDeepChild<AudioSettingsButton>(transform(), "Vibration");
    m_SoundButton = FindingChildExtension::FindDeepChild<AudioSettingsButton>(transform(), "Sound");
    m_MusicButton = FindingChildExtension::FindDeepChild<AudioSettingsButton>(transform(), "Music");
}

}  // namespace Quillon::Popups::Settings
