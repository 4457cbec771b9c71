#pragma once

#include "game/events/EventNode.h"

namespace Quillon::Services {
class IServiceLocator;
}

namespace Gameplay::Events {

// The concrete event node that graphs, lists and outcomes refer to. Events are identified by object
// identity everywhere: lists hold the authored objects themselves.
class Event final : public EventNode {
  public:
    // Prepares the pre-event and the answers for play; start-up calls it once for every event of the pool.
    void InitOutcomes(const Quillon::Services::IServiceLocator& serviceLocator);
};

}  // namespace Gameplay::Events
