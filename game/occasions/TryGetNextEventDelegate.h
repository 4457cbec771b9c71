#pragma once

#include <functional>

namespace Gameplay::Events {
class Event;
}

namespace Gameplay::Occasions {

// A selection of the next event in the shape of Occasion::TryGetNextEvent: false, with no event, when
// there is none.
using TryGetNextEventDelegate = std::function<bool(Events::Event*& nextEvent)>;

}  // namespace Gameplay::Occasions
