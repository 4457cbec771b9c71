/*
 * Registers the look of one rewarded-ad button as an asset type and binds its fields. ButtonType
 * is the key that RewardButtonDataProvider::GetConfig compares, and it starts as StageCompletion.
 */
#include "framework/services/static_data/RewardButtonDataConfig.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Quillon::Services::StaticData::RewardButtonDataConfig);

namespace Quillon::Services::StaticData {

void RewardButtonDataConfig::Fields(Engine::FieldVisitor& f) {
    Engine::Bind(f, "ButtonType", m_ButtonType);
    Engine::Bind(f, "NoThanksText", m_NoThanksText);
    Engine::Bind(f, "NoThanksTextSize", m_NoThanksTextSize);
    Engine::Bind(f, "ButtonX2Sprite", m_ButtonX2Sprite);
}

}  // namespace Quillon::Services::StaticData
