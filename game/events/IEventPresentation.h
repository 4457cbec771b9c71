#pragma once

#include <vector>

namespace Gameplay {
class TextOutput;
}
namespace Gameplay::Outcomes {
class Outcome;
}

namespace Gameplay::Events {

// What the event popup reads of an event: its title, its description and its answers in order.
class IEventPresentation {
  public:
    virtual ~IEventPresentation() = default;

    virtual const TextOutput& Title() const = 0;
    virtual const TextOutput& Text() const = 0;
    virtual const std::vector<Outcomes::Outcome*>& Outcomes() const = 0;
};

}  // namespace Gameplay::Events
