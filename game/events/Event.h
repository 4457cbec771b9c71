#pragma once

#include "game/events/EventNode.h"

namespace Gameplay::Events {

// The concrete event node that graphs, lists and outcomes refer to. Events are identified by object
// identity everywhere: lists hold the authored objects themselves.
class Event final : public EventNode {};

}  // namespace Gameplay::Events
