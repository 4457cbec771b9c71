/*
 * Plays an occasion from a sequence drawn up front instead of choosing at each request. Setup runs
 * the regular selection to fill the container, and serving or stepping afterwards only moves the
 * index inherited from Occasion. That index is also what the regular selection raises while
 * drawing, so it has to be put back before play.
 */
#include "game/occasions/DebugOccasion.h"

#include "game/events/Event.h"
#include "game/user_interface/EventCounterDisplay.h"

namespace Gameplay::Occasions {

// The qualified call gets past the override below, which would read the very container being
// filled.
DebugOccasion::DebugOccasion(Events::EventPool& pool, UserInterface::HappinessWallet& happiness)
    : Occasion(pool, happiness), _debugEventContainer([this](Events::Event*& nextEvent) {
          return Occasion::TryGetNextEvent(nextEvent);
      }) {}

void DebugOccasion::Setup(const Occasions::OccasionData& data, const CommonOccasionData* commonData,
                          UserInterface::EventCounterDisplay* eventCounterDisplay) {
    Occasion::Setup(data, commonData, eventCounterDisplay);
    // Needs the base Setup first, which fills the event lists and sets the amount to draw.
    _debugEventContainer.Setup(_totalEventAmount);
    _currentEventIndex = 0;
    UpdateCounter();
}

bool DebugOccasion::TryGetNextEvent(Events::Event*& nextEvent) {
    nextEvent = nullptr;
    if (!HasNextEvent()) return false;
    nextEvent = _debugEventContainer.GetEvent(_currentEventIndex);
    AddEventIndex();
    return true;
}

// With 5 events planned but 3 drawn, index 2 is already the last; an empty sequence also answers
// true.
bool DebugOccasion::IsLastEvent() const {
    return _totalEventAmount == _currentEventIndex + 1 ||
           _currentEventIndex >= _debugEventContainer.EventAmount() - 1;
}

std::string DebugOccasion::GetNextEventTitle() const {
    const Events::Event* event = _debugEventContainer.GetEvent(_currentEventIndex);
    return event ? event->Title().Get() : std::string();
}

bool DebugOccasion::HasNextEvent() const {
    return _currentEventIndex >= 0 && _currentEventIndex < _totalEventAmount &&
           _currentEventIndex < _debugEventContainer.EventAmount();
}

// After the last event is served the index stands one past the sequence; Add then does nothing,
// while Remove steps back onto that event.
void DebugOccasion::Add() {
    if (_currentEventIndex < _debugEventContainer.EventAmount() - 1) ++_currentEventIndex;
}

void DebugOccasion::Remove() {
    if (_currentEventIndex > 0) --_currentEventIndex;
}

void DebugOccasion::UpdateCounter() {
    if (_eventCounterDisplay) _eventCounterDisplay->UpdateAndRefreshCells(_currentEventIndex);
}

}  // namespace Gameplay::Occasions
