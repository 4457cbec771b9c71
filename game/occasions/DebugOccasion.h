#pragma once

#include <string>

#include "game/occasions/DebugEventContainer.h"
#include "game/occasions/Occasion.h"

namespace Gameplay::Occasions {

// The occasion of a tester's play. Setup draws the whole sequence in advance with the regular selection
// (which counts on as in play), then goes back to the first position; the events are then served from
// the drawn sequence at the current index, which the debug popup may move forwards and backwards. Past
// the occasion's amount, or past the end of a sequence that came out shorter, nothing is served.
class DebugOccasion final : public Occasion {
  public:
    DebugOccasion(Events::EventPool& pool, UserInterface::HappinessWallet& happiness);

    void Setup(const Occasions::OccasionData& data, const CommonOccasionData* commonData,
               UserInterface::EventCounterDisplay* eventCounterDisplay) override;
    bool TryGetNextEvent(Events::Event*& nextEvent) override;

    bool IsFirstEvent() const { return _currentEventIndex == 0; }
    // The next event is the occasion's last one, or the drawn sequence's last one.
    bool IsLastEvent() const;
    // The title of the drawn event at the index; empty past the sequence.
    std::string GetNextEventTitle() const;
    // Whether the index stands on a drawn event that may still be served.
    bool HasNextEvent() const;
    // Move the index by one, kept between the first position and the drawn sequence's last.
    void Add();
    void Remove();
    int DrawnEventAmount() const { return _debugEventContainer.EventAmount(); }

  protected:
    void UpdateCounter() override;

  private:
    DebugEventContainer _debugEventContainer;
};

}  // namespace Gameplay::Occasions
