/*
 * Drives a panel that steps a debug occasion and resumes play through a stored continuation.
 * OnValidate finds the widgets, Awake wires the buttons, Init supplies the wallet, and Show
 * supplies the occasion and the continuation. The panel keeps no index of its own: a step changes
 * the occasion, and Refresh redraws from it. Occasion and wallet are borrowed and must stay valid
 * while the buttons can be pressed.
 */
#include "game/user_interface/EventDebugPopup.h"

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/extensions/ButtonExtension.h"
#include "framework/extensions/FindingChildExtension.h"
#include "framework/extensions/StringExtension.h"
#include "framework/services/collectables/ICollectableWallet.h"
#include "game/occasions/DebugOccasion.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::UserInterface::EventDebugPopup);

namespace Gameplay::UserInterface {

using Quillon::Extensions::ButtonExtension;
using Quillon::Extensions::FindingChildExtension;

namespace {
constexpr int kAddedBudget = 500;
}

void EventDebugPopup::OnValidate() {
    title = FindingChildExtension::FindDeepChild<Engine::Text>(transform(), "Title");
    nextButton = FindingChildExtension::FindDeepChild<Engine::Button>(transform(), "ButtonNext");
    continueButton = FindingChildExtension::FindDeepChild<Engine::Button>(transform(), "ButtonContinue");
    previousButton = FindingChildExtension::FindDeepChild<Engine::Button>(transform(), "ButtonPrevious");
    addBudgetButton = FindingChildExtension::FindDeepChild<Engine::Button>(transform(), "AddBudgetButton");
}

// Passes on the pointers OnValidate found, so it has to run after it.
void EventDebugPopup::Awake() {
    ButtonExtension::Set(nextButton, this, &EventDebugPopup::onNext);
    ButtonExtension::Set(continueButton, this, &EventDebugPopup::onContinue);
    ButtonExtension::Set(previousButton, this, &EventDebugPopup::onPrevious);
    ButtonExtension::Set(addBudgetButton, this, &EventDebugPopup::onAddBudget);
}

void EventDebugPopup::Init(Quillon::Services::Collectables::ICollectableWallet* collectableWallet) {
    _wallet = collectableWallet;
}

void EventDebugPopup::Show(std::function<void()> onClosed, Occasions::DebugOccasion& debugOccasion) {
    // A second Show before the panel is continued replaces the waiting continuation, which then
    // does not run.
    _onContinueAction = std::move(onClosed);
    _debugOccasion = &debugOccasion;
    gameObject().SetActive(true);
    Refresh();
}

void EventDebugPopup::Refresh() {
    if (!_debugOccasion) return;
    // Hiding the buttons at either end is what stops the stepping there; onNext and onPrevious
    // test no range themselves.
    if (nextButton) nextButton->gameObject().SetActive(!_debugOccasion->IsLastEvent());
    if (previousButton) previousButton->gameObject().SetActive(!_debugOccasion->IsFirstEvent());
    // The occasion counts from 0 and the title from 1, so index 2 reads "(3)".
    if (title)
        title->text = Quillon::Extensions::StringExtension::Formatted(
            "Next event: {0}, ({1})", _debugOccasion->GetNextEventTitle(),
            _debugOccasion->CurrentEventIndex() + 1);
}

void EventDebugPopup::onNext() {
    if (!_debugOccasion) return;
    _debugOccasion->Add();
    Refresh();
}

void EventDebugPopup::onPrevious() {
    if (!_debugOccasion) return;
    _debugOccasion->Remove();
    Refresh();
}

void EventDebugPopup::onContinue() {
    // The continuation may show the panel again; it is taken out first so it runs once.
    std::function<void()> action = std::move(_onContinueAction);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    _onContinueAction = nullptr;
    // Hidden before the continuation runs: hiding afterwards would close a panel that the
    // continuation had just shown again.
    gameObject().SetActive(false);
    if (action) action();
}

void EventDebugPopup::onAddBudget() {
    if (_wallet) _wallet->Add(kAddedBudget, true);
}

}  // namespace Gameplay::UserInterface
