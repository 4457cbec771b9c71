#pragma once

#include "game/outcomes/Outcome.h"

namespace Gameplay::Actors {
class VisibleEntity;
}
namespace Gameplay::Characters {
class Priest;
}

namespace Gameplay::Outcomes {
class PlayingLevel;
}

namespace Gameplay::Outcomes::Spawning {

// The ceremony's priest. The priest table is switched on whether or not a priest is hired; a hired one
// (`needPriest`, in a hat when `isUpgraded`) appears at the spawning point, walks to stand 0.75 in front
// of the table (along the world's forward axis) and freezes there, and the outcome goes on 1.5 s after
// the arrival. Without a priest, or without a table to stand at, the outcome goes on 1.5 s after it
// began.
class PriestSelectionOutcome final : public Outcome {
  public:
    static constexpr float CompletionDelay = 1.5f;

    void Fields(Engine::FieldVisitor& f) override;

  protected:
    void Implement(std::function<void()> finalAction) override;

  private:
    Actors::VisibleEntity* GetPriestTable(const PlayingLevel& level) const;
    void OnArrived();

    bool needPriest = false;
    bool isUpgraded = false;

    std::function<void()> _finalAction;
    Characters::Priest* _priest = nullptr;
};

}  // namespace Gameplay::Outcomes::Spawning
