/*
 * Translates the progress of an occasion into calls on the counter row and remembers the total for
 * the title. ShowCells must come before later updates, since it sets that total.
 */
#include "game/user_interface/EventCounterDisplay.h"

#include "engine/scene/GameObject.h"
#include "framework/extensions/StringExtension.h"
#include "game/user_interface/EventCounterComponent.h"

namespace Gameplay::UserInterface {

void EventCounterDisplay::SetActive(bool value) {
    _component.gameObject().SetActive(value);
}

void EventCounterDisplay::Reset() {
    _component.ResetCells();
    _component.gameObject().SetActive(false);
}

void EventCounterDisplay::ShowCells(int amount) {
    for (int i = 0; i < amount; ++i) _component.ShowCell(i);
    // Set before Update, which reads it: ShowCells(5) gives "Actions 1/5".
    _activeAmount = amount;
    Update(0);
}

void EventCounterDisplay::Update(int index) {
    _component.UpdateTitle(
        Quillon::Extensions::StringExtension::Formatted(_titleText, index + 1, _activeAmount));
    _component.Activate(index);
}

void EventCounterDisplay::UpdateAndRefreshCells(int index) {
    Update(index);
    // Update alone only adds white; going back from index 3 to 1 needs this to return cells 2 and
    // 3 to passive.
    _component.RefreshCells(index);
}

}  // namespace Gameplay::UserInterface
