#include "framework/services/levels/LevelService.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/services/IServiceLocator.h"
#include "framework/services/levels/ILevelProvider.h"
#include "framework/services/levels/LevelBase.h"
#include "framework/services/levels/LevelComponentBase.h"
#include "framework/services/static_data/GameplayDataConfig.h"
#include "framework/services/static_data/IGameStaticDataService.h"
#include "game/levels/LevelData.h"
#include "game/levels/LevelDataConfig.h"
#include "game/occasions/OccasionData.h"

namespace Quillon::Services::Levels {

LevelService::LevelService(LevelSaver saver, const ILevelProvider& levelProvider,
                           const IServiceLocator& serviceLocator)
    : m_Saver(std::move(saver)) {
    m_Levels.resize(static_cast<std::size_t>(levelProvider.Amount()));
    const auto& components = levelProvider.Levels();
    for (std::size_t i = 0; i < m_Levels.size() && i < components.size(); ++i)
        if (components[i]) m_Levels[i] = components[i]->CreateLevel(serviceLocator);

    if (auto* staticData = serviceLocator.GetSingle<StaticData::IGameStaticDataService>())
        if (auto* gameplay = staticData->GamePlay()) m_LevelDataConfig = gameplay->LevelDataConfig();
}

LevelService::~LevelService() = default;

void LevelService::ResetLevel() {
    if (m_CurrentLevel) m_CurrentLevel->SetActive(false);
}

LevelBase* LevelService::ShowLevel(::Gameplay::Occasions::OccasionData& occasionData) {
    const int level = m_Saver.CurrentLevel();
    const ::Gameplay::Levels::LevelData* data =
        m_LevelDataConfig ? m_LevelDataConfig->GetData(level) : nullptr;
    if (!data) {
        Engine::Log::Error("There is no level data for level " + std::to_string(level));
        return nullptr;
    }
    occasionData = data->OccasionData();

    for (auto& candidate : m_Levels) {
        if (!candidate || candidate->OccasionType() != data->OccasionType()) continue;
        m_CurrentLevel = candidate.get();
        m_CurrentLevel->SetActive(true);
        return m_CurrentLevel;
    }
    Engine::Log::Error("There is no level with occasionType of " +
                       ::Gameplay::Levels::ToString(data->OccasionType()));
    return nullptr;
}

}  // namespace Quillon::Services::Levels
