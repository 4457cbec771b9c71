#pragma once

#include <memory>

#include "game/user_interface/level_outcomes/LevelOutcomePresenterBase.h"
#include "game/user_interface/level_outcomes/completion/LevelCompletionView.h"
#include "game/user_interface/level_outcomes/completion/WalletAmountAnimator.h"

namespace Quillon::Services::Collectables {
class ICollectableWallet;
}

namespace Gameplay::UserInterface::LevelOutcomes::Completion {

// The completion popup's logic. Opening fills the panel and the occasion's name into the description,
// and starts the reward at 0; the earnings wallet shows once the panel has faded in. Continue counts the
// remaining budget, then the happiness (each only above 0) into the reward, five steps of 0.1 s each,
// flies the reward into the earnings wallet and reports the popup done when the last icon has landed.
class LevelCompletionPresenter final : public LevelOutcomePresenterBase<LevelCompletionView> {
  public:
    LevelCompletionPresenter(LevelCompletionView& view,
                             const Quillon::Services::IServiceLocator& serviceLocator);

    void Open() override;

  protected:
    void UpdateStats(Levels::ILevelCompletionData& levelCompletionData) override;
    void OnTapButtonClick() override;

  private:
    void OnSavedBudgetAnimationEnd();
    void AddToWallet();
    void OnOpen();

    Quillon::Services::Collectables::ICollectableWallet* _wallet = nullptr;
    std::unique_ptr<WalletAmountAnimator> _walletAmountAnimator;
    Levels::ILevelCompletionData* _levelCompletionData = nullptr;
};

}  // namespace Gameplay::UserInterface::LevelOutcomes::Completion
