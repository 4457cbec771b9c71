#pragma once

#include "framework/popups/Presenter.h"
#include "game/user_interface/info_popups/IOutcomeSummaryPresenter.h"
#include "game/user_interface/info_popups/OutcomeSummaryView.h"
#include "game/user_interface/info_popups/ResourceAdjuster.h"
#include "game/user_interface/info_popups/VisualConverter.h"

namespace Gameplay::UserInterface {
class OutcomePopupDataProvider;
class ResourceColorDataProvider;
}  // namespace Gameplay::UserInterface

namespace Gameplay::UserInterface::InfoPopups {

// The outcome summary's logic. Setup fills the popup: the happiness row always (reading "0" when the
// outcome leaves happiness alone), a budget row unless the press already charged the loss, a row for any
// other resource, and the look and caption chosen by the change of happiness. The player's tap applies
// the budget change without waiting for it, then the happiness change; the popup closes once happiness
// is taken (at once for a loss or no change, after the last icon for a gain), and the opener's
// continuation runs when the popup has faded out.
class OutcomeSummaryPresenter final : public Quillon::Popups::Presenter<OutcomeSummaryView>,
                                      public IOutcomeSummaryPresenter {
  public:
    OutcomeSummaryPresenter(OutcomeSummaryView& view,
                            const Quillon::Services::IServiceLocator& serviceLocator);

    void Setup(const OutcomeSummaryData& outcomeSummaryData, std::function<void()> onClosed) override;

  private:
    void OnTapButtonClick();
    void OnCompleted();
    void CheckAndUpdateHappiness(const OutcomeSummaryData& summaryData);
    void UpdateResources(const OutcomeSummaryData& summaryData);
    void showRow(Quillon::Services::Collectables::eResource resource, int amount);

    int _moneyAddingAmount = 0;
    int _happinessAddingAmount = 0;
    // Counts the summaries set up, so a late continuation can tell it belongs to an earlier one.
    unsigned _summary = 0;
    const OutcomePopupDataProvider* _outcomePopupDataProvider = nullptr;
    const ResourceColorDataProvider* _colorDataProvider = nullptr;
    VisualConverter _visualConverter;
    ResourceAdjuster _resourceAdjuster;
};

}  // namespace Gameplay::UserInterface::InfoPopups
