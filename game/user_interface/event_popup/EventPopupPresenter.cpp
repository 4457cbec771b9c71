/*
 * Carries one event from setup to outcome. Setup fills the view's buttons and stores the occasion,
 * Open starts listening, a click stores its outcome and closes with a fade, and the view's
 * callback then executes that outcome on the occasion. Setup belongs before Open, which fills
 * nothing itself. Outcome and occasion are held as plain pointers, so both have to live until the
 * fade-out has ended.
 */
#include "game/user_interface/event_popup/EventPopupPresenter.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "framework/services/IServiceLocator.h"
#include "framework/services/collectables/ICollectableService.h"
#include "framework/services/collectables/ICollectableWallet.h"
#include "game/events/IEventPresentation.h"
#include "game/outcomes/Outcome.h"
#include "game/user_interface/event_popup/OutcomeButton.h"

namespace Gameplay::UserInterface {

EventPopupPresenter::EventPopupPresenter(EventPopupView& view,
                                         const Quillon::Services::IServiceLocator& serviceLocator)
    : Presenter(view, serviceLocator) {
    if (auto* collectables = serviceLocator.GetSingle<Quillon::Services::Collectables::ICollectableService>())
        _wallet = collectables->GetWallet(Quillon::Services::Collectables::eResource::EventBudget);
    _view.Init(_wallet, [this] { onPopupHidden(); });
}

void EventPopupPresenter::Open() {
    // A popup already open is already listening, and a second pass would add the handlers again.
    if (_view.gameObject().ActiveInHierarchy()) return;
    for (OutcomeButton* button : _view.OutcomeButtons())
        if (button) button->OnClick.Add(*this, &EventPopupPresenter::OnButtonClick);
    Presenter::Open();
}

void EventPopupPresenter::Close(bool closeInstantly) {
    Presenter::Close(closeInstantly);
    // Undoes what Open added, so a click during the fade-out cannot replace the chosen outcome.
    for (OutcomeButton* button : _view.OutcomeButtons())
        if (button) button->OnClick.Remove(*this, &EventPopupPresenter::OnButtonClick);
}

void EventPopupPresenter::Setup(const Events::IEventPresentation& eventPresentation,
                                Occasions::IOccasion& occasion) {
    // An event with two answers after one with three would otherwise still show the third button.
    _view.HideOutcomeButtons();
    _occasion = &occasion;
    _view.UpdateTexts(eventPresentation.Title().Get(), eventPresentation.Text().Get());
    SetupButtons(eventPresentation);
    // This has to follow SetupButtons, which sets the prices and the count that the check reads.
    if (NeedToGoNegative())
        for (OutcomeButton* button : _view.OutcomeButtons())
            if (button) button->AllowGoNegative();
}

void EventPopupPresenter::SetupButtons(const Events::IEventPresentation& eventPresentation) {
    _shownButtons = 0;
    const auto& outcomes = eventPresentation.Outcomes();
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        OutcomeButton* button = _view.GetOutcomeButton(static_cast<int>(i));
        if (!button) continue;
        button->Setup(outcomes[i]);
        ++_shownButtons;
    }
}

// Only the buttons of this event count: a hidden button keeps the price of an earlier event.
bool EventPopupPresenter::NeedToGoNegative() const {
    const int amount = _wallet ? _wallet->Amount() : 0;
    const auto& buttons = _view.OutcomeButtons();
    const int shown = std::min(_shownButtons, static_cast<int>(buttons.size()));
    // With 50 in the budget, prices of 80 and 60 give true, while 80 and 40 give false because 40
    // can be paid. With no buttons shown the result is true.
    for (int i = 0; i < shown; ++i)
        if (buttons[static_cast<std::size_t>(i)] &&
            buttons[static_cast<std::size_t>(i)]->CurrentPrice() <= amount)
            return false;
    return true;
}

void EventPopupPresenter::OnButtonClick(Outcomes::Outcome* outcome) {
    _selectedOutcome = outcome;
    Close(false);
}

void EventPopupPresenter::onPopupHidden() {
    if (_selectedOutcome && _occasion) _selectedOutcome->Execute(*_occasion, nullptr);
}

}  // namespace Gameplay::UserInterface
