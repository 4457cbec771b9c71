/*
 * Makes the popup configuration loadable content: the class is registered as an Engine::Asset
 * type, and its one Fields method pairs each member with the name it is authored under.
 */
#include "framework/services/static_data/PopupDataConfig.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "game/user_interface/HappinessRatioVisualConfig.h"
#include "game/user_interface/OutcomePopupDataProvider.h"
#include "game/user_interface/ResourceColorDataProvider.h"
#include "game/user_interface/text_provider/LocalizedTextProvider.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Quillon::Services::StaticData::PopupDataConfig);

namespace Quillon::Services::StaticData {

void PopupDataConfig::Fields(Engine::FieldVisitor& f) {
    f.Field("FadeInTime", m_FadeInTime);
    f.Field("FadeOutTime", m_FadeOutTime);
    Engine::Bind(f, "SettingsIconColor", m_SettingsIconColor);
    Engine::Bind(f, "RewardButtonDataProvider", m_RewardButtonDataProvider);
    // From here on the members are pointers bound as references to other objects, while the two
    // above are values held inside this config. The pointers start as null, so a getter returns
    // null until its reference has been bound.
    Engine::BindRef(f, "OutcomePopupDataProvider", m_OutcomePopupDataProvider);
    Engine::BindRef(f, "ResourceColorDataProvider", m_ResourceColorDataProvider);
    Engine::BindRef(f, "LocalizedTextProvider", m_LocalizedTextProvider);
    Engine::BindRef(f, "HappinessRatioVisualConfig", m_HappinessRatioVisualConfig);
}

}  // namespace Quillon::Services::StaticData
