#pragma once

#include "framework/popups/Presenter.h"
#include "game/user_interface/event_popup/EventPopupView.h"
#include "game/user_interface/event_popup/IEventPopupPresenter.h"

namespace Gameplay::Outcomes {
class Outcome;
}

namespace Gameplay::UserInterface {

// The logic of the event popup. Setup shows one button per answer (more answers than buttons are logged
// and dropped) and allows going below zero only when the budget is below the price of every answer
// shown. A paid press keeps its outcome and fades the popup out; the outcome runs once the fade-out has
// ended. The buttons are listened to only while the popup is open, so a popup closed at once (a reset or
// a failure) runs nothing.
class EventPopupPresenter final : public Quillon::Popups::Presenter<EventPopupView>,
                                  public IEventPopupPresenter {
  public:
    EventPopupPresenter(EventPopupView& view, const Quillon::Services::IServiceLocator& serviceLocator);

    void Open() override;
    void Close(bool closeInstantly) override;
    void Setup(const Events::IEventPresentation& eventPresentation, Occasions::IOccasion& occasion) override;
    void InterruptOutcome() override { _selectedOutcome = nullptr; }

  private:
    void OnButtonClick(Outcomes::Outcome* outcome);
    void onPopupHidden();
    void SetupButtons(const Events::IEventPresentation& eventPresentation);
    bool NeedToGoNegative() const;

    Quillon::Services::Collectables::ICollectableWallet* _wallet = nullptr;
    Outcomes::Outcome* _selectedOutcome = nullptr;
    Occasions::IOccasion* _occasion = nullptr;
    int _shownButtons = 0;
};

}  // namespace Gameplay::UserInterface
