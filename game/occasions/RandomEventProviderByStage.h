#pragma once

#include <array>

#include "game/occasions/IRandomEventProvider.h"
#include "game/occasions/StageEventHolder.h"

namespace Gameplay::Occasions {

class IEventIndexProvider;

// The random pool split by stage: events 1 to 17 of an occasion draw from the preparation stage, 18 to
// 44 from the celebration stage. The number is the index provider's, read at the draw, when the occasion
// has already counted the event being served. A stage is not skipped when it is empty, and no stage
// serves a number above 44. An event of no stage joins neither pool.
class RandomEventProviderByStage final : public IRandomEventProvider {
  public:
    explicit RandomEventProviderByStage(const IEventIndexProvider& eventIndexProvider);

    int PossibleEventAmount() const override;
    Events::Event* GetRandomEvent() override;
    void Add(Events::Event* availableEvent) override;
    void Reset() override;

  private:
    const IEventIndexProvider& _eventIndexProvider;
    std::array<StageEventHolder, 2> _stageEventHolder;
};

}  // namespace Gameplay::Occasions
