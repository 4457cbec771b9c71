/*
 * Registers the gameplay configuration and binds its fields in three ways: a plain value through
 * Field, the earnings records held by value through Bind, and the game's own assets held by
 * pointer through BindRef.
 */
#include "framework/services/static_data/GameplayDataConfig.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "game/characters/NameProvider.h"
#include "game/characters/reactions/ReactionConfig.h"
#include "game/events/EventPool.h"
#include "game/levels/LevelDataConfig.h"
#include "game/levels/SavedBudgetEvaluationConfig.h"
#include "game/occasions/CommonOccasionDataConfig.h"
#include "game/user_interface/HappinessVisualConfig.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Quillon::Services::StaticData::GameplayDataConfig);

namespace Quillon::Services::StaticData {

void GameplayDataConfig::Fields(Engine::FieldVisitor& f) {
    f.Field("ContinuePlayAfterFail", m_ContinuePlayAfterFail);
    // The two records are bound under their member names, prefix and spelling included, unlike the
    // other fields, so tidying these strings would break the match with data authored under them.
    // Each record then lists its own fields.
    Engine::Bind(f, "m_WinEarings", m_WinEarings);
    Engine::Bind(f, "m_FailEarings", m_FailEarings);
    Engine::BindRef(f, "EventPool", m_EventPool);
    Engine::BindRef(f, "LevelDataConfig", m_LevelDataConfig);
    Engine::BindRef(f, "CommonOccasionConfig", m_CommonOccasionConfig);
    Engine::BindRef(f, "HappinessVisualConfig", m_HappinessVisualConfig);
    Engine::BindRef(f, "ReactionConfig", m_ReactionConfig);
    Engine::BindRef(f, "SavedBudgetEvaluationConfig", m_SavedBudgetEvaluationConfig);
    Engine::BindRef(f, "NameProvider", m_NameProvider);
}

}  // namespace Quillon::Services::StaticData
