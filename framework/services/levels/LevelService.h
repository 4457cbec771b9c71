#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/services/levels/ILevelService.h"
#include "framework/services/levels/LevelSaver.h"

namespace Gameplay::Levels {
class LevelDataConfig;
}
namespace Gameplay::Events {
class EventPool;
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
    // Whether every entry of the level table can be shown: there is a table, it has an entry, and each
    // entry names level data whose occasion type some level of the scene plays. Otherwise one log line
    // names the table's file and the field, and false: a run over it would stop at a level it can never
    // start, so start-up stops instead. The event pool must read and hold at least one event with an
    // answer: without one every level would end at once or wait for good.
    bool CanShowEveryLevel() const;
    LevelBase* ShowLevel(::Gameplay::Occasions::OccasionData& occasionData) override;

  private:
    bool HasAnEventToPlay() const;

    LevelSaver m_Saver;
    std::vector<std::unique_ptr<LevelBase>> m_Levels;
    const ::Gameplay::Levels::LevelDataConfig* m_LevelDataConfig = nullptr;
    const ::Gameplay::Events::EventPool* m_EventPool = nullptr;
    LevelBase* m_CurrentLevel = nullptr;
    std::string m_LevelTableField;
    std::string m_EventPoolField;
};

}  // namespace Quillon::Services::Levels
