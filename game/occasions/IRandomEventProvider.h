#pragma once

namespace Gameplay::Events {
class Event;
}

namespace Gameplay::Occasions {

// The occasion's pool of events that are drawn at random.
class IRandomEventProvider {
  public:
    virtual ~IRandomEventProvider() = default;

    virtual int PossibleEventAmount() const = 0;
    // Draws an event and takes it out of the pool; null when there is none to draw.
    virtual Events::Event* GetRandomEvent() = 0;
    virtual void Add(Events::Event* availableEvent) = 0;
    // Empties the pool.
    virtual void Reset() = 0;
};

}  // namespace Gameplay::Occasions
