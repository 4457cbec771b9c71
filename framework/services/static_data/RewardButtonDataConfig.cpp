#include "framework/services/static_data/RewardButtonDataConfig.h"

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Quillon::Services::StaticData::RewardButtonDataConfig);

namespace Quillon::Services::StaticData {

void RewardButtonDataConfig::Fields(Engine::FieldVisitor& f) {
    Engine::Bind(f, "ButtonType", m_ButtonType);
}

}  // namespace Quillon::Services::StaticData
