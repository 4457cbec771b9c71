#pragma once

#include <functional>

#include "game/events/EventNode.h"

namespace Quillon::Services {
class IServiceLocator;
}
namespace Gameplay::Occasions {
class IOccasion;
}
namespace Gameplay::Outcomes {
class PreparationPath;
}

namespace Gameplay::Events {

// The concrete event node that graphs, lists and outcomes refer to. Events are identified by object
// identity everywhere: lists hold the authored objects themselves.
class Event final : public EventNode {
  public:
    // Prepares the pre-event and the answers for play with this event's title; start-up calls it once for
    // every event of the pool. The path form is the same step inside a larger preparation: an event
    // already on the path is left alone.
    void InitOutcomes(const Quillon::Services::IServiceLocator& serviceLocator);
    void InitOutcomes(const Quillon::Services::IServiceLocator& serviceLocator,
                      Outcomes::PreparationPath& path);

    // Runs the pre-event, if any, then `onEnd`. An event without answers has nothing to open afterwards:
    // its pre-event then runs with no continuation, so its end raises Outcome::OnCompleted instead.
    // Without a pre-event `onEnd` runs at once.
    void TryShowPreEvent(Occasions::IOccasion& occasion, std::function<void()> onEnd);
};

}  // namespace Gameplay::Events
