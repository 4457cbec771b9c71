#pragma once

namespace Gameplay::Events {
class Event;
}

namespace Gameplay::Occasions {

// An unlocked event waiting its turn: its timer counts served events down and it is ready at 0 or below.
class TimedEvent {
  public:
    TimedEvent(Events::Event* event, int timer) : _event(event), _timer(timer) {}

    Events::Event* Event() const { return _event; }
    int Timer() const { return _timer; }

    void CountDown() { --_timer; }
    // True, with the event, once the countdown has run out.
    bool IsReadyToTrigger(Events::Event*& event) const {
        event = _timer <= 0 ? _event : nullptr;
        return _timer <= 0;
    }

  private:
    Events::Event* _event;
    int _timer;
};

}  // namespace Gameplay::Occasions
