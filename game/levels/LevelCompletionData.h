#pragma once

#include "game/levels/ILevelCompletionData.h"

namespace Quillon::Services::Collectables {
class ICollectableWallet;
}
namespace Gameplay::Occasions {
class Occasion;
}
namespace Gameplay::UserInterface {
class HappinessRatioVisualConfig;
}

namespace Gameplay::Levels {

class SavedBudgetEvaluationConfig;

// The end-of-level readout over the level's occasion and the budget wallet. The saved-budget rating is
// looked up for amount / the occasion's initial budget as a real ratio, so a budget of 0 rates a
// positive amount as infinite (the top row) and 0 or a debt as below every row (the last row). Missing
// tables give no icon and no text.
class LevelCompletionData final : public ILevelCompletionData {
  public:
    LevelCompletionData(const Occasions::Occasion& occasion,
                        const Quillon::Services::Collectables::ICollectableWallet* wallet,
                        const SavedBudgetEvaluationConfig* savedBudgetEvaluationConfig,
                        const UserInterface::HappinessRatioVisualConfig* happinessRatioVisualConfig)
        : _occasion(occasion),
          _wallet(wallet),
          _happinessRatioVisualConfig(happinessRatioVisualConfig),
          _savedBudgetEvaluationConfig(savedBudgetEvaluationConfig) {}

    int GetHappinessBonus() const override;
    int GetBudgetBonus() const override;
    int GetHapinessData(Engine::Sprite*& icon) const override;
    int GetSavedBudged(std::string& evaluation) const override;

  private:
    const Occasions::Occasion& _occasion;
    const Quillon::Services::Collectables::ICollectableWallet* _wallet;
    const UserInterface::HappinessRatioVisualConfig* _happinessRatioVisualConfig;
    const SavedBudgetEvaluationConfig* _savedBudgetEvaluationConfig;
};

}  // namespace Gameplay::Levels
