#include "game/user_interface/info_popups/OutcomeSummaryPresenter.h"

#include "framework/extensions/ButtonExtension.h"

namespace Gameplay::UserInterface::InfoPopups {

OutcomeSummaryPresenter::OutcomeSummaryPresenter(OutcomeSummaryView& view,
                                                 const Quillon::Services::IServiceLocator& serviceLocator)
    : Presenter<OutcomeSummaryView>(view, serviceLocator) {
    Quillon::Extensions::ButtonExtension::Set(view.TapButton(), this,
                                              &OutcomeSummaryPresenter::OnTapButtonClick);
}

void OutcomeSummaryPresenter::Setup(const OutcomeSummaryData& outcomeSummaryData,
                                    std::function<void()> onClosed) {
    _view.Init(outcomeSummaryData, std::move(onClosed));
    _view.HideResourcesBlock();
}

void OutcomeSummaryPresenter::OnTapButtonClick() {
    _view.SetInteractable(false);
    OnCompleted();
}

void OutcomeSummaryPresenter::OnCompleted() {
    Close(false);
}

}  // namespace Gameplay::UserInterface::InfoPopups
