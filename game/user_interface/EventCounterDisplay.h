#pragma once

#include "framework/services/user_interface/IHudElement.h"

namespace Gameplay::UserInterface {

class EventCounterComponent;

// The HUD element over the event counter row. The occasion shows one cell per event at set-up and marks
// the cell of each event it hands out; a reached cell stays white, so the row fills up as play goes on.
// The title counts from 1: index 0 reads "Actions 1/N".
class EventCounterDisplay final : public Quillon::Services::UserInterface::IHudElement {
  public:
    explicit EventCounterDisplay(EventCounterComponent& component) : _component(component) {}

    void SetActive(bool value) override;
    // Hides every cell and the row.
    void Reset();
    // Shows cells 0 to amount - 1 in the passive colour and marks the first.
    void ShowCells(int amount);
    // The title for the event at `index` (counted from 0), and its cell turns white.
    void Update(int index);
    // Update, then every cell recoloured for that position.
    void UpdateAndRefreshCells(int index);

  private:
    EventCounterComponent& _component;
    static constexpr const char* _titleText = "Actions {0}/{1}";
    int _activeAmount = 0;
};

}  // namespace Gameplay::UserInterface
