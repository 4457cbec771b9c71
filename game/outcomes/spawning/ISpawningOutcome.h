#pragma once

#include "game/actors/VisualData.h"
#include "game/outcomes/spawning/SpawningType.h"

namespace Gameplay::Outcomes::Spawning {

// A request to show every decor item of one kind wearing one look.
class ISpawningOutcome {
  public:
    virtual ~ISpawningOutcome() = default;

    virtual Spawning::SpawningType SpawningType() const = 0;
    virtual const Gameplay::VisualData& VisualData() const = 0;
};

}  // namespace Gameplay::Outcomes::Spawning
