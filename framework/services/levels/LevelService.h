#pragma once

#include <memory>
#include <vector>

#include "framework/services/levels/ILevelService.h"
#include "framework/services/levels/LevelSaver.h"

namespace Gameplay::Levels {
class LevelDataConfig;
}

namespace Quillon::Services {
class IServiceLocator;
}

namespace Quillon::Services::Levels {

class ILevelProvider;

// Owns one level per level component of the scene, created at start-up in the provider's order, and the
// saved level number. The level of a number is the first level whose occasion type is the one that the
// level table's entry for that number names (numbers past the end of the table use its last entry).
class LevelService final : public ILevelService {
  public:
    LevelService(LevelSaver saver, const ILevelProvider& levelProvider,
                 const IServiceLocator& serviceLocator);
    ~LevelService() override;

    int CurrentLevel() const override { return m_Saver.CurrentLevel(); }
    ILevelControl& LevelControl() override { return m_Saver; }
    LevelBase* ActiveLevelEntity() const override { return m_CurrentLevel; }
    void ResetLevel() override;
    LevelBase* ShowLevel(::Gameplay::Occasions::OccasionData& occasionData) override;

  private:
    LevelSaver m_Saver;
    std::vector<std::unique_ptr<LevelBase>> m_Levels;
    const ::Gameplay::Levels::LevelDataConfig* m_LevelDataConfig = nullptr;
    LevelBase* m_CurrentLevel = nullptr;
};

}  // namespace Quillon::Services::Levels
