#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "game/occasions/HappinessConfiguration.h"

namespace Gameplay::Occasions {

// The data of one level's occasion: how many events it runs, the 0-based positions at which core events
// are served, its happiness and the budget it starts with (also the base of the saved-budget rating).
class OccasionData {
  public:
    int EventAmount() const { return _eventAmount; }
    const std::vector<int>& CoreEventsPlacement() const { return coreEventsPlacement; }
    const Occasions::HappinessConfiguration& HappinessConfiguration() const {
        return _happinessConfiguration;
    }
    int InitialBudget() const { return _initialBudget; }

    void Fields(Engine::FieldVisitor& f) {
        f.Field("EventAmount", _eventAmount);
        Engine::Bind(f, "coreEventsPlacement", coreEventsPlacement);
        Engine::Bind(f, "HappinessConfiguration", _happinessConfiguration);
        f.Field("InitialBudget", _initialBudget);
    }

  private:
    int _eventAmount = 0;
    std::vector<int> coreEventsPlacement;
    Occasions::HappinessConfiguration _happinessConfiguration;
    int _initialBudget = 0;
};

}  // namespace Gameplay::Occasions
