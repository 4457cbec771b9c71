#pragma once

#include <vector>

namespace Gameplay::Events {

class Event;

// An ordered list of events.
class IEventProvider {
  public:
    virtual ~IEventProvider() = default;

    virtual int Amount() const = 0;
    virtual const std::vector<Event*>& Events() const = 0;
};

}  // namespace Gameplay::Events
