/*
 * Chooses the next event of a play from debug, core, timed and random events. Setup empties and
 * refills these from the pool, OnStart shows the displays, and TryGetNextEvent then hands out one
 * event per call. The current index ties the steps together: before serving it is the position
 * from 0 that picks core placements and debug entries, and once raised it is the event's number
 * from 1. Timed events come closer only through UpdateTimedEvents.
 */
#include "game/occasions/Occasion.h"

#include <algorithm>

#include "engine/core/Trace.h"
#include "game/events/Event.h"
#include "game/events/EventPool.h"
#include "game/occasions/CommonOccasionData.h"
#include "game/occasions/RandomEventProviderByStage.h"
#include "game/user_interface/EventCounterDisplay.h"
#include "game/user_interface/HappinessWallet.h"

namespace Gameplay::Occasions {

using Events::Event;
using Events::EventStats;

Occasion::Occasion(Events::EventPool& pool, UserInterface::HappinessWallet& happiness)
    : _pool(pool),
      _randomEventProvider(std::make_unique<RandomEventProviderByStage>(*this)),
      _happinessWallet(happiness) {}

Occasion::~Occasion() = default;

void Occasion::Setup(const Occasions::OccasionData& data, const CommonOccasionData* commonData,
                     UserInterface::EventCounterDisplay* eventCounterDisplay) {
    _happinessWallet.UpdateData(commonData ? commonData->HappinessIcon() : nullptr,
                                data.HappinessConfiguration());
    _eventCounterDisplay = eventCounterDisplay;
    // Clearing must come before filling, or a second play would add the pool's events to those
    // left over; it also returns the index to 0.
    ClearEvents();
    FillEvents();
    _occasionData = data;
    _totalEventAmount = data.EventAmount();
    if (_eventCounterDisplay) _eventCounterDisplay->ShowCells(data.EventAmount());
}

void Occasion::OnStart(Outcomes::IOutcomeSummaryPopupOpener* outcomeSummaryPopupOpener) {
    if (_eventCounterDisplay) _eventCounterDisplay->SetActive(true);
    _outcomeSummaryPopupOpener = outcomeSummaryPopupOpener;
    _happinessWallet.SetActive(true);
}

bool Occasion::TryGetNextEvent(Event*& nextEvent) {
    nextEvent = nullptr;
    if (_currentEventIndex >= _totalEventAmount || !HasEvents()) return false;

    if (!_debugEvents.empty()) {
        // Debug events are read, not removed: with 3 of them, index 4 gives 4 % 3 = 1, the second
        // entry.
        const auto count = static_cast<int>(_debugEvents.size());
        return Serve(_debugEvents[static_cast<std::size_t>(_currentEventIndex % count)], nextEvent);
    }
    if (IsCorePlacement() && !_coreEvents.empty()) {
        Event* coreEvent = _coreEvents.front();
        _coreEvents.pop_front();
        if (Event* timedEvent = TakeReadyTimedEvent()) {
            // Queued only after the timed event is taken, so the core event cannot be picked in
            // its own place. With placements 2 and 3 and one ready timed event, position 2 serves
            // that event, position 3 the first core event, and the second core event follows at
            // position 4.
            _timedEvents.emplace_back(coreEvent, 0);
            return Serve(timedEvent, nextEvent);
        }
        return Serve(coreEvent, nextEvent);
    }
    if (Event* timedEvent = TakeReadyTimedEvent()) return Serve(timedEvent, nextEvent);

    // The draw reads the number of the event being served, so the index is raised first.
    UpdateCounter();
    ++_currentEventIndex;
    // A draw that finds nothing answers false with the index already raised.
    return HandOut(_randomEventProvider->GetRandomEvent(), nextEvent);
}

void Occasion::UpdateTimedEvents() {
    for (TimedEvent& timedEvent : _timedEvents) timedEvent.CountDown();
}

void Occasion::AddPossibleEvents(const std::vector<Event*>& possibleEvents) {
    for (Event* event : possibleEvents) {
        if (!event) continue;
        if (event->TriggerAfterTimer < 0)
            _randomEventProvider->Add(event);
        else
            _timedEvents.emplace_back(event, event->TriggerAfterTimer);
    }
}

void Occasion::Reset() {
    if (_eventCounterDisplay) _eventCounterDisplay->Reset();
    _happinessWallet.SetActive(false);
    ClearEvents();
}

bool Occasion::AreAllEventsProcessed() const {
    return _currentEventIndex >= _totalEventAmount || !HasEvents();
}

int Occasion::CurrentHappiness() const {
    return _happinessWallet.Amount();
}

float Occasion::HappinessRatio() const {
    return _happinessWallet.Ratio();
}

void Occasion::UpdateCounter() {
    if (_eventCounterDisplay) _eventCounterDisplay->Update(_currentEventIndex);
}

void Occasion::AddEventIndex() {
    UpdateCounter();
    ++_currentEventIndex;
}

// Timed events count even while they still wait, so true does not promise an event now: with only
// waiting ones left, TryGetNextEvent goes on to a random draw that can come back empty.
bool Occasion::HasEvents() const {
    return !_timedEvents.empty() || _randomEventProvider->PossibleEventAmount() > 0 || !_coreEvents.empty();
}

// The placements may be in any order, and a repeated position still places one core event.
bool Occasion::IsCorePlacement() const {
    const std::vector<int>& placements = _occasionData.CoreEventsPlacement();
    return std::find(placements.begin(), placements.end(), _currentEventIndex) != placements.end();
}

Event* Occasion::TakeReadyTimedEvent() {
    for (auto it = _timedEvents.begin(); it != _timedEvents.end(); ++it) {
        Event* event = nullptr;
        if (it->IsReadyToTrigger(event)) {
            // Erasing invalidates the iterator, so the method returns at once with the pointer it
            // has already copied out.
            _timedEvents.erase(it);
            return event;
        }
    }
    return nullptr;
}

// The total amount is kept, but with the lists empty and the index at 0, AreAllEventsProcessed
// answers true until the next fill.
void Occasion::ClearEvents() {
    _currentEventIndex = 0;
    _coreEvents.clear();
    _timedEvents.clear();
    _debugEvents.clear();
    _randomEventProvider->Reset();
}

void Occasion::FillEvents() {
    // An entry that names no event (null, or an id the loader did not find and said so) is left out, as
    // in the event list: served, it would end the occasion at once and complete the level unplayed.
    for (Event* event : _pool.DebugEvents())
        if (event) _debugEvents.push_back(event);
    for (Event* event : _pool.EventProvider().Events()) {
        if (!event) continue;
        if (event->Stats().Type() == EventStats::EventType::Core)
            _coreEvents.push_back(event);
        else
            _randomEventProvider->Add(event);
    }
}

bool Occasion::Serve(Event* event, Event*& nextEvent) {
    // The counter is updated before the index is raised, so for the first event it gets 0 while
    // the trace records 1.
    UpdateCounter();
    ++_currentEventIndex;
    return HandOut(event, nextEvent);
}

bool Occasion::HandOut(Event* event, Event*& nextEvent) {
    nextEvent = event;
    if (!nextEvent) return false;
    Engine::Trace::Record("event", {{"index", static_cast<long long>(_currentEventIndex)},
                                    {"amount", static_cast<long long>(_totalEventAmount)},
                                    {"title", nextEvent->Title().Get()}});
    return true;
}

}  // namespace Gameplay::Occasions
