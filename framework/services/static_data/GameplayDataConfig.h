#pragma once

#include "engine/content/Asset.h"
#include "framework/services/static_data/FailEarings.h"
#include "framework/services/static_data/IOutcomeEarningsProvider.h"
#include "framework/services/static_data/WinEarings.h"

namespace Gameplay::Events {
class EventPool;
}
namespace Gameplay::Levels {
class LevelDataConfig;
class SavedBudgetEvaluationConfig;
}  // namespace Gameplay::Levels
namespace Gameplay::Occasions {
class CommonOccasionDataConfig;
}
namespace Gameplay::UserInterface {
class HappinessVisualConfig;
}
namespace Gameplay::Characters {
class NameProvider;
}
namespace Gameplay::Characters::Reactions {
class ReactionConfig;
}

namespace Quillon::Services::StaticData {

// The game's content as the framework hands it on: the event pool, the level table, the per-type
// occasion data, the look tables, the reaction emoji and the character names, each an asset of the
// game's own. The earnings records and ContinuePlayAfterFail are authored but read by nothing.
class GameplayDataConfig final : public Engine::Asset, public IOutcomeEarningsProvider {
  public:
    bool ContinuePlayAfterFail() const { return m_ContinuePlayAfterFail; }

    const IEarningsProvider& FailEarings() const override { return m_FailEarings; }
    const IEarningsProvider& WinEarnings() const override { return m_WinEarings; }

    ::Gameplay::Events::EventPool* EventPool() const { return m_EventPool; }
    ::Gameplay::Levels::LevelDataConfig* LevelDataConfig() const { return m_LevelDataConfig; }
    ::Gameplay::Occasions::CommonOccasionDataConfig* CommonOccasionConfig() const {
        return m_CommonOccasionConfig;
    }
    ::Gameplay::UserInterface::HappinessVisualConfig* HappinessVisualConfig() const {
        return m_HappinessVisualConfig;
    }
    ::Gameplay::Characters::Reactions::ReactionConfig* ReactionConfig() const { return m_ReactionConfig; }
    ::Gameplay::Levels::SavedBudgetEvaluationConfig* SavedBudgetEvaluationConfig() const {
        return m_SavedBudgetEvaluationConfig;
    }
    ::Gameplay::Characters::NameProvider* NameProvider() const { return m_NameProvider; }

    void Fields(Engine::FieldVisitor& f) override;

  private:
    bool m_ContinuePlayAfterFail = false;
    StaticData::WinEarings m_WinEarings;
    StaticData::FailEarings m_FailEarings;
    ::Gameplay::Events::EventPool* m_EventPool = nullptr;
    ::Gameplay::Levels::LevelDataConfig* m_LevelDataConfig = nullptr;
    ::Gameplay::Occasions::CommonOccasionDataConfig* m_CommonOccasionConfig = nullptr;
    ::Gameplay::UserInterface::HappinessVisualConfig* m_HappinessVisualConfig = nullptr;
    ::Gameplay::Characters::Reactions::ReactionConfig* m_ReactionConfig = nullptr;
    ::Gameplay::Levels::SavedBudgetEvaluationConfig* m_SavedBudgetEvaluationConfig = nullptr;
    ::Gameplay::Characters::NameProvider* m_NameProvider = nullptr;
};

}  // namespace Quillon::Services::StaticData
