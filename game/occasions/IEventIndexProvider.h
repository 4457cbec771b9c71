#pragma once

namespace Gameplay::Occasions {

// How many events the occasion has handed out so far in this play.
class IEventIndexProvider {
  public:
    virtual ~IEventIndexProvider() = default;

    virtual int CurrentEventIndex() const = 0;
};

}  // namespace Gameplay::Occasions
