/*
 * Runs the end of a level for an outcome popup chosen by the template argument. Enter clears the
 * screen and opens the popup, the opening action finds its presenter and subscribes to it, and the
 * presenter's completion event moves the game to ResetState. Exit undoes the subscription. A
 * subclass only has to name the popup type, and may extend Enter.
 */
#pragma once

#include <concepts>

#include "framework/infrastructure/states/IGameStateMachine.h"
#include "framework/infrastructure/states/IState.h"
#include "framework/infrastructure/states/ResetState.h"
#include "framework/popups/level_outcome_base/IOutcomePresenter.h"
#include "framework/popups/level_outcome_base/IOutcomePresenterProvider.h"
#include "framework/services/IServiceLocator.h"
#include "framework/services/collectables/ICollectableService.h"
#include "framework/services/user_interface/IPopupService.h"
#include "framework/services/user_interface/IUserInterfaceService.h"

namespace Quillon::Infrastructure::States {

// The end of a level: the budget and the happiness leave the HUD, every popup closes at once, and the
// outcome popup T opens; its presenter's OnCompleted leads to the reset. The listener is added before the
// popup opens and removed when the state is left.
template <class T>
class OutcomeStateBase : public IState {
    // subscribe relies on T having a Presenter() that yields an IOutcomePresenter; this turns a
    // wrong popup type into a clear compile error.
    static_assert(std::derived_from<T, Popups::LevelOutcomeBase::IOutcomePresenterProvider>);

  public:
    // Services that are missing leave their pointers null, and Enter then skips the steps that
    // need them.
    OutcomeStateBase(IGameStateMachine& stateMachine, const Services::IServiceLocator& serviceLocator)
        : _stateMachine(stateMachine) {
        if (auto* userInterface =
                serviceLocator.GetSingle<Services::UserInterface::IUserInterfaceService>()) {
            _popupService = &userInterface->PopupService();
            _hudService = &userInterface->HudService();
        }
        _collectableService = serviceLocator.GetSingle<Services::Collectables::ICollectableService>();
    }

    void Enter() override {
        if (_collectableService) {
            _collectableService->SetActiveWallet(Services::Collectables::eResource::EventBudget, false);
            _collectableService->SetActiveWallet(Services::Collectables::eResource::Happiness, false);
        }
        if (!_popupService) return;
        // Closing comes before opening, so the outcome popup isn't among those closed. The
        // argument true asks for an instant close, without a fade.
        _popupService->CloseOpened(true);
        _popupService->template OpenWithAction<T>([this](T& popup) { subscribe(popup); });
    }

    // Final, unlike Enter, so a subclass can't drop the removal of the listener. The presenter is
    // null when no popup was opened or the popup had none, and then there is nothing to remove.
    void Exit() final {
        if (_outcomePresenter) _outcomePresenter->OnCompleted.Remove(*this, &OutcomeStateBase::onCompleted);
    }

  private:
    // Runs as the popup's opening action and stores the presenter, so that Exit removes the
    // listener from the same object it was added to.
    void subscribe(T& popup) {
        _outcomePresenter = popup.Presenter();
        if (_outcomePresenter) _outcomePresenter->OnCompleted.Add(*this, &OutcomeStateBase::onCompleted);
    }

    void onCompleted() { _stateMachine.template Enter<ResetState>(); }

    IGameStateMachine& _stateMachine;
    Services::UserInterface::IPopupService* _popupService = nullptr;
    Services::UserInterface::IHudService* _hudService = nullptr;
    Services::Collectables::ICollectableService* _collectableService = nullptr;
    // Not owned; it belongs to the popup and is set only by subscribe.
    Popups::LevelOutcomeBase::IOutcomePresenter* _outcomePresenter = nullptr;
};

}  // namespace Quillon::Infrastructure::States
