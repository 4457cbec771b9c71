/*
 * Pays out the rewards of a completed level. UpdateStats stores the level's data and clears the
 * reward; the tap then starts a chain in which each step is the completion callback of the one
 * before: budget bonus, happiness bonus, wallet, Complete. The reward display holds the running
 * total between the steps, so the sum paid out is whatever it shows when AddToWallet reads it.
 */
#include "game/user_interface/level_outcomes/completion/LevelCompletionPresenter.h"

#include "engine/ui/Text.h"
#include "framework/extensions/StringExtension.h"
#include "framework/services/collectables/CollectableAnimationData.h"
#include "framework/services/collectables/CollectableSender.h"
#include "framework/services/collectables/ICollectableAnimationData.h"
#include "framework/services/collectables/ICollectableService.h"
#include "framework/services/collectables/ICollectableWallet.h"
#include "framework/services/static_data/IGameStaticDataService.h"
#include "framework/services/tickable/ITickProcessorService.h"
#include "game/user_interface/level_outcomes/completion/RewardDisplay.h"

namespace Gameplay::UserInterface::LevelOutcomes::Completion {

using Quillon::Services::Collectables::eResource;

LevelCompletionPresenter::LevelCompletionPresenter(LevelCompletionView& view,
                                                   const Quillon::Services::IServiceLocator& serviceLocator)
    : LevelOutcomePresenterBase(view, serviceLocator) {
    if (auto* collectables = serviceLocator.GetSingle<Quillon::Services::Collectables::ICollectableService>())
        _wallet = collectables->GetWallet(eResource::PlayerEarnings);
    const auto* staticData =
        serviceLocator.GetSingle<Quillon::Services::StaticData::IGameStaticDataService>();
    if (view.CollectableSender() && staticData && staticData->CollectableData())
        view.CollectableSender()->Initialize(staticData->CollectableData()->SendingAnimationData());
    auto* ticks = serviceLocator.GetSingle<Quillon::Services::Tickable::ITickProcessorService>();
    // Without a tick service the runner is null, and Animate then adds each bonus whole instead of
    // counting it.
    _walletAmountAnimator = std::make_unique<WalletAmountAnimator>(
        0.5f, 5, view.RewardDisplay(), ticks ? &ticks->CoroutineRunner() : nullptr);
    // The callback holds a bare this, so the presenter has to be alive whenever the view finishes
    // opening.
    view.Set([this] { OnOpen(); });
}

// The base call must come first: formatting overwrites the label, so each opening needs the format
// put back before it.
void LevelCompletionPresenter::Open() {
    LevelOutcomePresenterBase::Open();
    // The label just filled is a format: the occasion's name takes the place of {0}.
    if (Engine::Text* description = _view.Description(); description && activeLevel())
        description->text =
            Quillon::Extensions::StringExtension::Formatted(description->text, activeLevel()->OccasionName());
}

void LevelCompletionPresenter::UpdateStats(Levels::ILevelCompletionData& levelCompletionData) {
    // Only the address is kept, so the data must live until both bonuses have been read after the
    // tap.
    _levelCompletionData = &levelCompletionData;
    LevelOutcomePresenterBase::UpdateStats(levelCompletionData);
    if (Engine::Text* evaluation = _view.Evaluation()) {
        std::string text;
        levelCompletionData.GetSavedBudged(text);
        evaluation->text = text;
    }
    // A total left from an earlier opening would otherwise be added to this payout.
    if (RewardDisplay* reward = _view.RewardDisplay()) reward->ResetAmount();
}

void LevelCompletionPresenter::OnTapButtonClick() {
    LevelOutcomePresenterBase::OnTapButtonClick();
    if (!_levelCompletionData) return AddToWallet();
    // A bonus of 0 or less runs the callback inside this call, so the chain may already have moved
    // on when Animate returns.
    _walletAmountAnimator->Animate(_levelCompletionData->GetBudgetBonus(), _view.SavedBudgetGroup(),
                                   [this] { OnSavedBudgetAnimationEnd(); });
}

// Reached only through the callback set after the null check in OnTapButtonClick, so the data is
// used unchecked.
void LevelCompletionPresenter::OnSavedBudgetAnimationEnd() {
    _walletAmountAnimator->Animate(_levelCompletionData->GetHappinessBonus(), _view.MoodInfoGroup(),
                                   [this] { AddToWallet(); });
}

void LevelCompletionPresenter::AddToWallet() {
    RewardDisplay* reward = _view.RewardDisplay();
    // With a budget bonus of 30 and a happiness bonus of 12, the display holds 42 here.
    const int amount = reward ? reward->Amount() : 0;
    // Without an earnings wallet nothing can be paid out, but the level still ends.
    if (!_wallet) return Complete();
    _wallet->AddWithAnimation(
        amount, reward ? reward->Target() : nullptr, [this] { Complete(); }, nullptr);
}

void LevelCompletionPresenter::OnOpen() {
    if (_wallet) _wallet->SetActive(true);
}

}  // namespace Gameplay::UserInterface::LevelOutcomes::Completion
