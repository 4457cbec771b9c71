/*
 * Shows one answer with its price and collects the payment when it is pressed. Setup derives the
 * price from the outcome's change to the event budget and stores it; TryClick later charges that
 * stored price and reports whether the press may go on. Init must run before Setup, which relies
 * on the bottom padding saved there.
 */
#include "game/user_interface/event_popup/OutcomeDisplay.h"

#include <limits>

#include "engine/content/TypeRegistry.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "framework/extensions/FindingChildExtension.h"
#include "framework/services/collectables/ICollectableWallet.h"
#include "game/outcomes/Outcome.h"
#include "game/user_interface/event_popup/LowBalanceAlert.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::UserInterface::OutcomeDisplay);

namespace Gameplay::UserInterface {

namespace {
// The class-wide event outlives every display: a fresh process has no listener.
void forgetWentNegativeListeners() {
    OutcomeDisplay::OnWentNegative.Clear();
}
}  // namespace

ENGINE_REGISTER_GLOBAL_RESET(&forgetWentNegativeListeners);

using Quillon::Extensions::FindingChildExtension;
using Quillon::Services::Collectables::eResource;

void OutcomeDisplay::OnValidate() {
    textDisplay = FindingChildExtension::FindDeepChild<Engine::Text>(transform(), "Text");
    moneyDisplay = FindingChildExtension::FindDeepChild<Engine::Text>(transform(), "EarningDisplay");
    hint = gameObject().GetComponentInChildren<LowBalanceAlert>(true);
    layoutGroup = gameObject().GetComponent<Engine::LayoutGroup>();
}

void OutcomeDisplay::Init(Quillon::Services::Collectables::ICollectableWallet* wallet) {
    _wallet = wallet;
    // Saved before UpdateMoneyHolder overwrites it; read after a free answer had been set up, it
    // would hold the top padding instead.
    if (layoutGroup) _bottomPadding = layoutGroup->padding.bottom;
}

// A null outcome still shows the button, with an empty text and a price of 0.
void OutcomeDisplay::Setup(Outcomes::Outcome* outcome) {
    _outcome = outcome;
    if (textDisplay) textDisplay->text = outcome ? outcome->Answer().Get() : std::string();
    gameObject().SetActive(true);
    int price = 0;
    if (outcome && NeedMoney(*outcome, price)) {
        UpdatePrice(price);
    } else {
        _price = 0;
        UpdateMoneyHolder(false);
    }
}

// Only a loss of event budget that the outcome shows from the start counts as a price: a change of
// -30 gives true and 30, while 0, +30 or no budget entry gives false and 0.
bool OutcomeDisplay::NeedMoney(const Outcomes::Outcome& outcome, int& amount) {
    amount = 0;
    if (!outcome.ShowMoneyOnStart()) return false;
    int change = 0;
    if (!outcome.Resources().TryGetValue(eResource::EventBudget, change) || change >= 0) return false;
    // The smallest int has no positive counterpart: it asks the largest price there is.
    amount = change == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -change;
    return true;
}

void OutcomeDisplay::UpdatePrice(int value) {
    _price = value;
    UpdateMoneyHolder(true);
    if (moneyDisplay) moneyDisplay->text = std::to_string(value);
}

void OutcomeDisplay::UpdateMoneyHolder(bool value) {
    if (moneyDisplay)
        if (Engine::GameObject* holder = moneyDisplay->gameObject().Parent()) holder->SetActive(value);
    // A free answer has no price row, so its bottom padding is made equal to the top one. With 10
    // at the top and 60 saved for the bottom, it gets 10 and a priced answer gets 60 again.
    if (layoutGroup) layoutGroup->padding.bottom = value ? _bottomPadding : layoutGroup->padding.top;
}

bool OutcomeDisplay::TryClick() {
    if (_price == 0) return true;
    if (!_wallet) return true;
    // TryToRemove takes the money itself when it succeeds, so the Remove below is reached only
    // after a refusal and the price is never charged twice. With 20 in the wallet and a price of
    // 30, the press ends in the hint unless going negative is allowed.
    if (_wallet->TryToRemove(_price)) return true;
    if (!_canGoNegative) {
        if (hint) hint->Show();
        return false;
    }
    _wallet->Remove(_price, nullptr, nullptr);
    // Raised after the forced removal, and only on this path; a price the wallet could cover never
    // raises it.
    OnWentNegative.Invoke();
    return true;
}

}  // namespace Gameplay::UserInterface
