/*
 * Looks up the rating text for a remaining budget ratio, giving an empty string when no entry is
 * found.
 */
#include "game/levels/SavedBudgetEvaluationConfig.h"

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Levels::SavedBudgetEvaluationConfig);

namespace Gameplay::Levels {

std::string SavedBudgetEvaluationConfig::GetEvaluation(float ratio) const {
    const SavedBudgetEvaluationData* entry = GetData(ratio);
    return entry ? entry->Text() : std::string();
}

}  // namespace Gameplay::Levels
