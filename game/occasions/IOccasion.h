#pragma once

#include <vector>

namespace Gameplay::Events {
class Event;
}
namespace Gameplay::Outcomes {
class IOutcomeSummaryPopupOpener;
}

namespace Gameplay::Occasions {

// What outcomes and the event popup see of the running occasion.
class IOccasion {
  public:
    virtual ~IOccasion() = default;

    virtual int CurrentHappiness() const = 0;
    virtual Outcomes::IOutcomeSummaryPopupOpener* OutcomeSummaryPopupOpener() const = 0;
    // The events an executing outcome unlocks.
    virtual void AddPossibleEvents(const std::vector<Events::Event*>& possibleEvents) = 0;
};

}  // namespace Gameplay::Occasions
