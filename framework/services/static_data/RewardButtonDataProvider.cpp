/*
 * Finds a button's look by walking the bound config array, and names the wanted type in the log
 * when the walk finds nothing.
 */
#include "framework/services/static_data/RewardButtonDataProvider.h"

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "framework/services/static_data/RewardButtonDataConfig.h"

namespace Quillon::Services::StaticData {

RewardButtonDataConfig* RewardButtonDataProvider::GetConfig(RewardButtonType type) const {
    // Array order decides between two configs of the same type: the earlier one is returned. Null
    // entries are skipped, so an unfilled slot does not stop the search.
    for (auto* config : m_Configs)
        if (config && config->ButtonType() == type) return config;
    Engine::Log::Error("Config for button of type " + ToString(type) + " wasn't added!");
    return nullptr;
}

void RewardButtonDataProvider::fetchConfigs() {
    m_Configs = Engine::Resources::Assets().FindAssetsOfType<RewardButtonDataConfig>();
}

void RewardButtonDataProvider::Fields(Engine::FieldVisitor& f) {
    Engine::BindRefs(f, "m_Configs", m_Configs);
}

}  // namespace Quillon::Services::StaticData
