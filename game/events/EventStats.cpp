/*
 * Corrects a loaded chance weight: -5 becomes 0, while 100 stays 100.
 */
#include "game/events/EventStats.h"

#include "game/AuthoredNumber.h"

namespace Gameplay::Events {

void EventStats::ReadWeightSafely(const std::string& stats) {
    ReadAsAtLeastZero(_chanceWeight, stats + ".ChanceWeight");
}

}  // namespace Gameplay::Events
