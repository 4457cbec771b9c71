/*
 * Draws one weighted random event from the stage's list and removes it.
 */
#include "game/occasions/StageEventHolder.h"

#include <algorithm>

#include "game/WeightedRandomSelector.h"
#include "game/events/Event.h"

namespace Gameplay::Occasions {

Events::Event* StageEventHolder::GetEvent() {
    Events::Event* drawn = WeightedRandomSelector::GetRandom(_events);
    // Only one occurrence is erased, so an event added twice can be drawn twice.
    if (drawn) _events.erase(std::find(_events.begin(), _events.end(), drawn));
    return drawn;
}

}  // namespace Gameplay::Occasions
