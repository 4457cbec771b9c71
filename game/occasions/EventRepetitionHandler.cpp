/*
 * Tracks the current run of one event type and checks it against the policy's limit.
 */
#include "game/occasions/EventRepetitionHandler.h"

#include "game/events/IEventRepetitionPolicy.h"

namespace Gameplay::Occasions {

bool EventRepetitionHandler::CanTriggerEvent(Events::EventStats::EventType eventType) {
    if (_lastEventType && *_lastEventType == eventType) {
        if (_repetitionCount >= _eventRepetitionPolicy.GetMaxRepeatingAmount(eventType)) return false;
        ++_repetitionCount;
        return true;
    }
    // A changed type is allowed without asking the policy, even if its limit is 0.
    _lastEventType = eventType;
    _repetitionCount = 1;
    return true;
}

}  // namespace Gameplay::Occasions
