/*
 * Collects the HUD's scene parts once, in OnValidate, and keeps them as plain pointers that the
 * getters hand to HudService and others. The getters return null until it has run.
 */
#include "framework/services/user_interface/HudComponentProvider.h"

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/extensions/FindingChildExtension.h"
#include "framework/services/user_interface/SettingsButtonComponent.h"
#include "framework/tutorials/TutorialUiComponentProvider.h"
#include "game/user_interface/EventCounterComponent.h"

ENGINE_REGISTER_TYPE(Engine::Component, Quillon::Services::UserInterface::HudComponentProvider);

namespace Quillon::Services::UserInterface {

void HudComponentProvider::OnValidate() {
    // This part is found by object name, so renaming the scene object breaks the lookup. The three
    // below are found by component type and do not depend on names.
    m_LevelDisplay =
        Extensions::FindingChildExtension::FindDeepChild<Engine::Text>(transform(), "LevelDisplay");
    m_SettingsButtonComponent =
        gameObject().GetComponentInChildren<UserInterface::SettingsButtonComponent>(true);
    m_TutorialComponentProvider =
        gameObject().GetComponentInChildren<Tutorials::TutorialUiComponentProvider>(true);
    m_EventCounterComponent =
        gameObject().GetComponentInChildren<::Gameplay::UserInterface::EventCounterComponent>(true);
}

}  // namespace Quillon::Services::UserInterface
