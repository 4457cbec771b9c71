#pragma once

#include <vector>

#include "game/events/EventStats.h"

namespace Gameplay::Events {
class Event;
}

namespace Gameplay::Occasions {

// The random events of one stage of an occasion. The stage serves every event whose number, counted
// from 1, is at most EventThreshold and above the threshold of the stage before it. A draw is weighted
// by the events' chance weights and takes the drawn event out.
class StageEventHolder {
  public:
    StageEventHolder(int eventThreshold, Events::EventStats::EventStage stage)
        : _eventThreshold(eventThreshold), _stage(stage) {}

    int EventThreshold() const { return _eventThreshold; }
    Events::EventStats::EventStage Stage() const { return _stage; }
    int Amount() const { return static_cast<int>(_events.size()); }

    // Null, with a log line, when the stage holds nothing.
    Events::Event* GetEvent();
    void Add(Events::Event* event) { _events.push_back(event); }
    void Reset() { _events.clear(); }

  private:
    std::vector<Events::Event*> _events;
    int _eventThreshold;
    Events::EventStats::EventStage _stage;
};

}  // namespace Gameplay::Occasions
