/*
 * Reads the occasion and the wallet anew on each call, so the figures are those of the moment of
 * asking and nothing is cached.
 */
#include "game/levels/LevelCompletionData.h"

#include <limits>

#include "framework/services/collectables/ICollectableWallet.h"
#include "game/levels/SavedBudgetEvaluationConfig.h"
#include "game/occasions/Occasion.h"
#include "game/user_interface/HappinessRatioVisualConfig.h"

namespace Gameplay::Levels {

int LevelCompletionData::GetHappinessBonus() const {
    return _occasion.CurrentHappiness();
}

// A missing wallet reads as 0, which GetSavedBudged then rates like an empty one.
int LevelCompletionData::GetBudgetBonus() const {
    return _wallet ? _wallet->Amount() : 0;
}

int LevelCompletionData::GetHapinessData(Engine::Sprite*& icon) const {
    icon = _happinessRatioVisualConfig ? _happinessRatioVisualConfig->GetIcon(_occasion.HappinessRatio())
                                       : nullptr;
    return _occasion.CurrentHappiness();
}

int LevelCompletionData::GetSavedBudged(std::string& evaluation) const {
    const int amount = GetBudgetBonus();
    const int initialBudget = _occasion.OccasionData().InitialBudget();
    // The casts keep the fraction: 150 left of 200 gives 0.75, where integer division would give
    // 0. With an initial budget of 0, an amount of 50 gives infinity, -50 minus infinity, and 0
    // stays not-a-number.
    float ratio = std::numeric_limits<float>::quiet_NaN();
    if (initialBudget != 0)
        ratio = static_cast<float>(amount) / static_cast<float>(initialBudget);
    else if (amount != 0)
        ratio = amount > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    evaluation =
        _savedBudgetEvaluationConfig ? _savedBudgetEvaluationConfig->GetEvaluation(ratio) : std::string();
    return amount;
}

}  // namespace Gameplay::Levels
