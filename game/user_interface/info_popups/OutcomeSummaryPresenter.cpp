/*
 * Translates an outcome summary into rows, colours and a look, then applies its amounts when the
 * player taps. Setup stores the money and happiness changes in fields, and the tap handler reads
 * them from there, so Setup must precede a tap. The two changes go to the resource adjuster with
 * the view's icons as targets, and the happiness continuation closes the popup. A running summary
 * number ties that continuation to the summary it was started for.
 */
#include "game/user_interface/info_popups/OutcomeSummaryPresenter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/extensions/ButtonAnimationExtension.h"
#include "framework/extensions/ButtonExtension.h"
#include "framework/services/IServiceLocator.h"
#include "framework/services/collectables/ICollectableService.h"
#include "framework/services/static_data/GameplayDataConfig.h"
#include "framework/services/static_data/IGameStaticDataService.h"
#include "framework/services/static_data/PopupDataConfig.h"
#include "game/user_interface/OutcomePopupDataProvider.h"
#include "game/user_interface/ResourceColorDataProvider.h"

namespace Gameplay::UserInterface::InfoPopups {

using Quillon::Services::Collectables::eResource;
using Quillon::Services::Collectables::ICollectableService;
using Quillon::Services::StaticData::IGameStaticDataService;

namespace {

const IGameStaticDataService* staticData(const Quillon::Services::IServiceLocator& serviceLocator) {
    return serviceLocator.GetSingle<IGameStaticDataService>();
}

// Null when the static data service or its gameplay section is missing; the converter is then
// built without icon settings.
const HappinessVisualConfig* happinessIcons(const IGameStaticDataService* data) {
    return data && data->GamePlay() ? data->GamePlay()->HappinessVisualConfig() : nullptr;
}

}  // namespace

OutcomeSummaryPresenter::OutcomeSummaryPresenter(OutcomeSummaryView& view,
                                                 const Quillon::Services::IServiceLocator& serviceLocator)
    : Presenter<OutcomeSummaryView>(view, serviceLocator),
      _visualConverter(happinessIcons(staticData(serviceLocator))),
      _resourceAdjuster(serviceLocator.GetSingle<ICollectableService>()) {
    // Both providers stay null when the popup data is missing: rows are then drawn in white and
    // the look is not updated.
    if (const IGameStaticDataService* data = staticData(serviceLocator); data && data->PopupData()) {
        _outcomePopupDataProvider = data->PopupData()->OutcomePopupDataProvider();
        _colorDataProvider = data->PopupData()->ResourceColorDataProvider();
    }
    Quillon::Extensions::ButtonExtension::Set(view.TapButton(), this,
                                              &OutcomeSummaryPresenter::OnTapButtonClick);
}

void OutcomeSummaryPresenter::Setup(const OutcomeSummaryData& outcomeSummaryData,
                                    std::function<void()> onClosed) {
    // Changing the number disowns earlier continuations: one started under summary 3 no longer
    // matches once this makes it 4.
    ++_summary;
    // UpdateResources sets this only when it shows a budget row, so without the reset the next tap
    // could apply the previous summary's money.
    _moneyAddingAmount = 0;
    _view.Init(outcomeSummaryData, std::move(onClosed));
    // Rows are shown only for the resources at hand, so those left from the last summary must be
    // hidden first.
    _view.HideResourcesBlock();
    // Has to run before UpdateResources, which takes the happiness row's number from the field set
    // here.
    CheckAndUpdateHappiness(outcomeSummaryData);
    UpdateResources(outcomeSummaryData);
}

void OutcomeSummaryPresenter::CheckAndUpdateHappiness(const OutcomeSummaryData& summaryData) {
    const auto& resources = summaryData.Resources();
    // Only a missing entry gets its row here; an existing one is shown by UpdateResources along
    // with the other resources.
    if (resources.ContainsKey(eResource::Happiness)) {
        _happinessAddingAmount = resources.At(eResource::Happiness);
    } else {
        _happinessAddingAmount = 0;
        showRow(eResource::Happiness, 0);
    }
    const IOutcomePopupData* look =
        _outcomePopupDataProvider
            ? _outcomePopupDataProvider->GetPopupData(static_cast<float>(_happinessAddingAmount))
            : nullptr;
    if (!look) return;
    // The outcome's own caption wins; the look supplies a text only when there is none.
    const std::string caption =
        summaryData.CustomButtonText() ? summaryData.CustomButtonText()->Get() : look->GetRandonmText().Get();
    _view.UpdateVisual(*look, summaryData.Title(), caption);
}

void OutcomeSummaryPresenter::UpdateResources(const OutcomeSummaryData& summaryData) {
    for (const auto& [resource, amount] : summaryData.Resources()) {
        switch (resource) {
            case eResource::Happiness:
                showRow(resource, _happinessAddingAmount);
                break;
            case eResource::EventBudget:
                // A loss of 40 already charged on the press gets no row and leaves the stored
                // amount at 0, so the tap does not take it again. With ShowMoney set, -40 is shown
                // and stored for the tap. A gain of 25 is shown and stored either way.
                if (amount == 0 || (amount < 0 && !summaryData.ShowMoney())) break;
                _moneyAddingAmount = amount;
                showRow(resource, amount);
                break;
            // Other resources are only displayed; the tap applies nothing but money and happiness.
            default:
                showRow(resource, amount);
                break;
        }
    }
}

// The signed amount picks both the colour and the icon, so a gain and a loss of the same resource
// can look different.
void OutcomeSummaryPresenter::showRow(eResource resource, int amount) {
    const glm::vec4 color = _colorDataProvider ? _colorDataProvider->GetColor(static_cast<float>(amount))
                                               : glm::vec4{1.0f, 1.0f, 1.0f, 1.0f};
    _view.ShowResource(resource, VisualConverter::ConvertToString(amount), color,
                       _visualConverter.TryGetIcon(resource, amount));
}

void OutcomeSummaryPresenter::OnTapButtonClick() {
    // Input closes before anything is applied, so a second tap cannot apply the same amounts again
    // while the happiness change is under way.
    _view.SetInteractable(false);
    if (Engine::Button* button = _view.TapButton())
        Quillon::Extensions::ButtonAnimationExtension::ClickAnimation(button->transform());
    _resourceAdjuster.TryUpdateMoney(_moneyAddingAmount, _view.GetResourceTarget(eResource::EventBudget));
    Engine::Sprite* icon = _visualConverter.TryGetIcon(_happinessAddingAmount);
    // A continuation that arrives after this summary was set aside (an instant close, then a new Setup)
    // must not close the next summary.
    _resourceAdjuster.TryUpdateHappiness(_happinessAddingAmount,
                                         _view.GetResourceTarget(eResource::Happiness), icon,
                                         [this, summary = _summary] {
                                             if (summary == _summary) OnCompleted();
                                         });
}

void OutcomeSummaryPresenter::OnCompleted() {
    // The close has to be animated: the view runs the opener's callback only then, and an instant
    // close would drop it.
    Close(false);
}

}  // namespace Gameplay::UserInterface::InfoPopups
