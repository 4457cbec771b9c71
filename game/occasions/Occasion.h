#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "game/occasions/IEventIndexProvider.h"
#include "game/occasions/IOccasion.h"
#include "game/occasions/IRandomEventProvider.h"
#include "game/occasions/OccasionData.h"
#include "game/occasions/TimedEvent.h"

namespace Gameplay::Events {
class EventPool;
}
namespace Gameplay::UserInterface {
class EventCounterDisplay;
class HappinessWallet;
}  // namespace Gameplay::UserInterface

namespace Gameplay::Occasions {

class CommonOccasionData;

// The run of events of one level: it decides which event comes next, keeps the HUD counter in step and
// takes the events that outcomes unlock. One is made per level and serves every play of it; Setup
// refills its lists from the event pool, so each play starts afresh.
//
// Which event comes next, first rule that applies:
// - the pool's debug list, when it is not empty, in turn (repeating when shorter than the occasion);
// - at a core placement (positions count from 0) the next core event; a ready timed event goes first,
//   and the core event then waits as a ready timed event at the end of the timed list;
// - the first ready timed event, in order of arrival;
// - a weighted draw from the random pool of the stage that covers the event's number (counted from 1).
// A core placement with no core event left falls through to the timed and random events. The occasion
// answers false, with no event, once EventAmount events have been served, when nothing is left, and
// when a draw finds no event. Every event handed out is recorded in the trace as `event` with its
// number (from 1), the occasion's event amount and its title.
class Occasion : public IOccasion, public IEventIndexProvider {
  public:
    Occasion(Events::EventPool& pool, UserInterface::HappinessWallet& happiness);
    ~Occasion() override;

    // Prepares a play: the meter starts from the level's happiness, the lists are refilled from the pool
    // and the counter shows one cell per event.
    virtual void Setup(const Occasions::OccasionData& data, const CommonOccasionData* commonData,
                       UserInterface::EventCounterDisplay* eventCounterDisplay);
    // Opens play: shows the counter and the meter.
    void OnStart(Outcomes::IOutcomeSummaryPopupOpener* outcomeSummaryPopupOpener);
    virtual bool TryGetNextEvent(Events::Event*& nextEvent);
    // Every waiting timed event counts one served event down; called after each event handed out.
    void UpdateTimedEvents();
    // Unlocked events: a TriggerAfterTimer below 0 joins the random pool of its stage, 0 or more waits
    // that many served events. Nothing checks for an event already waiting or already served.
    void AddPossibleEvents(const std::vector<Events::Event*>& possibleEvents) override;
    // Ends a play: counter and meter hidden, lists emptied.
    void Reset();
    bool AreAllEventsProcessed() const;

    const Occasions::OccasionData& OccasionData() const { return _occasionData; }
    int CurrentHappiness() const override;
    float HappinessRatio() const;
    int CurrentEventIndex() const override { return _currentEventIndex; }
    Outcomes::IOutcomeSummaryPopupOpener* OutcomeSummaryPopupOpener() const override {
        return _outcomeSummaryPopupOpener;
    }

  protected:
    // Shows the counter for the event being served.
    virtual void UpdateCounter();
    void AddEventIndex();

    int _currentEventIndex = 0;
    int _totalEventAmount = 0;
    UserInterface::EventCounterDisplay* _eventCounterDisplay = nullptr;

  private:
    bool HasEvents() const;
    bool IsCorePlacement() const;
    // Takes the first ready timed event out of the list, or answers null.
    Events::Event* TakeReadyTimedEvent();
    void ClearEvents();
    void FillEvents();
    // Shows the counter, counts the event and hands it out.
    bool Serve(Events::Event* event, Events::Event*& nextEvent);
    // Hands out the chosen event and records it; false when there is none.
    bool HandOut(Events::Event* event, Events::Event*& nextEvent);

    Events::EventPool& _pool;
    std::unique_ptr<IRandomEventProvider> _randomEventProvider;
    std::deque<Events::Event*> _coreEvents;
    std::vector<TimedEvent> _timedEvents;
    std::vector<Events::Event*> _debugEvents;
    UserInterface::HappinessWallet& _happinessWallet;
    Occasions::OccasionData _occasionData;
    Outcomes::IOutcomeSummaryPopupOpener* _outcomeSummaryPopupOpener = nullptr;
};

}  // namespace Gameplay::Occasions
