#pragma once

#include <string>

#include "game/ThresholdConfig.h"
#include "game/levels/SavedBudgetEvaluationData.h"

namespace Gameplay::Levels {

// Rates the budget left at the end of a level by its share of the initial budget.
class SavedBudgetEvaluationConfig final : public ThresholdConfig<SavedBudgetEvaluationData> {
  public:
    std::string GetEvaluation(float ratio) const;
};

}  // namespace Gameplay::Levels
