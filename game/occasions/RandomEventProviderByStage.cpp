/*
 * Routes random events into per-stage holders and draws from the holder that covers the current
 * event number. Adding matches on the event's stage, while drawing matches on the number alone, so
 * an event becomes drawable only once the occasion reaches its stage.
 */
#include "game/occasions/RandomEventProviderByStage.h"

#include "engine/core/Log.h"
#include "framework/extensions/StringExtension.h"
#include "game/events/Event.h"
#include "game/occasions/IEventIndexProvider.h"

namespace Gameplay::Occasions {

using Events::EventStats;

RandomEventProviderByStage::RandomEventProviderByStage(const IEventIndexProvider& eventIndexProvider)
    : _eventIndexProvider(eventIndexProvider),
      _stageEventHolder{StageEventHolder(17, EventStats::EventStage::Preperation),
                        StageEventHolder(44, EventStats::EventStage::Celebration)} {}

int RandomEventProviderByStage::PossibleEventAmount() const {
    int amount = 0;
    // Counts both stages, including events whose stage is already over or not yet reached.
    for (const StageEventHolder& holder : _stageEventHolder) amount += holder.Amount();
    return amount;
}

Events::Event* RandomEventProviderByStage::GetRandomEvent() {
    const int number = _eventIndexProvider.CurrentEventIndex();
    for (StageEventHolder& holder : _stageEventHolder)
        if (holder.EventThreshold() >= number) return holder.GetEvent();
    Engine::Log::Error(
        Quillon::Extensions::StringExtension::Formatted("There is no event for event index of {0}", number));
    return nullptr;
}

void RandomEventProviderByStage::Add(Events::Event* availableEvent) {
    if (!availableEvent) return;
    for (StageEventHolder& holder : _stageEventHolder) {
        if (holder.Stage() == availableEvent->Stats().Stage()) {
            holder.Add(availableEvent);
            return;
        }
    }
}

void RandomEventProviderByStage::Reset() {
    for (StageEventHolder& holder : _stageEventHolder) holder.Reset();
}

}  // namespace Gameplay::Occasions
